#pragma once

#include <QMatrix4x4>
#include <QStringList>
#include <QVector3D>

#include <array>
#include <vector>

/// A vertex bound to up to four joints. Weights sum to 1; unused slots have weight 0.
struct SkinVertex {
    QVector3D position;
    QVector3D normal;
    std::array<int, 4> joints{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A morph target: what each vertex moves by at full weight (100).
struct BlendShape {
    QString name;
    std::vector<QVector3D> positionDeltas;
    /// Empty when the shape leaves the normals alone.
    std::vector<QVector3D> normalDeltas;
};

/// Vertex data of a skinned mesh, in the space of the mesh's owner (metres, Y up, +Z forward).
struct SkinnedMeshData {
    /// A run of triangles drawn with one material slot, in slot order.
    struct Subset {
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<SkinVertex> vertices;
    /// Triangles, wound clockwise seen from outside.
    std::vector<quint32> indices;
    /// Empty means one subset over all the indices.
    std::vector<Subset> subsets;
    /// The bone that each joint index stands for, found by name under the root bone.
    QStringList jointNames;
    /// Per joint: from mesh space to the joint's space in the pose the mesh was modelled in.
    std::vector<QMatrix4x4> inverseBindPoses;
    std::vector<BlendShape> blendShapes;
};
