#pragma once

#include <QVector3D>

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

/// A walkable surface for a character of human size, built from solid boxes: their tops where a character fits
/// become walkable, and everything else (walls, furniture, steps too high to climb) keeps the path away by the
/// character's radius. Paths are found over it as lists of corners.
class NavMesh {
public:
    /// A solid box given by its eight corners, in the order of the bits of x, y and z (0 low, 1 high).
    struct Box {
        QVector3D corners[8];
    };

    struct Agent {
        float radius = 0.3f;
        float height = 1.8f;
        /// The highest step a character takes.
        float climb = 0.3f;
    };

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Builds the mesh; false when the boxes give no walkable surface.
    bool Build(const std::vector<Box>& boxes, Agent agent);
    bool Built() const { return query != nullptr; }

    /// An axis-aligned box from its centre and size.
    static Box AxisBox(QVector3D centre, QVector3D size);

    /// The corners of the shortest way from `from` to `to`, both included, on the mesh; empty when either end is off
    /// the mesh or no way joins them. An end off the mesh but near it is taken to the nearest point of the mesh.
    std::vector<QVector3D> FindPath(QVector3D from, QVector3D to) const;

private:
    struct Freer {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, Freer> mesh;
    std::unique_ptr<dtNavMeshQuery, Freer> query;
};

/// The solid colliders of the current scene, as boxes: boxes as they are, cylinders by the box around them.
std::vector<NavMesh::Box> SolidBoxesOfScene();
