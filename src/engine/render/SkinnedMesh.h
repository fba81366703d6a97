#pragma once

#include "engine/render/SkinnedMeshData.h"
#include "engine/scene/Component.h"

#include <memory>

class QQuick3DGeometry;
class QQuick3DNode;
class QQuick3DSkin;

/// Gives the `Model` it sits on vertex data from C++ that follows a skeleton's bones, with blend shapes mixed on the
/// CPU. The bones are nodes found by name under `rootBone`; the model's own placement does not matter once it is
/// skinned. Blend-shape weights run from 0 to 100 and are mixed once in the late frame after any of them changes.
/// While its object is inactive (a level of detail not shown) it lets go of the bones, which then cost it nothing.
class SkinnedMesh : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the bones are looked for; it may be set later through `Bind`.
    SCENE_OPTIONAL_OBJECT(GameObject, rootBone)

public:
    SkinnedMesh();
    ~SkinnedMesh() override;

    /// Replaces the vertex data, resets the weights to 0 and binds to `rootBone` when that is set.
    void SetData(std::shared_ptr<const SkinnedMeshData> data);
    /// Null until data is set.
    const SkinnedMeshData* Data() const { return data.get(); }

    /// Finds each joint by name under `root` (itself included; of several, the last in tree order). A joint that is
    /// missing follows `root`.
    void Bind(GameObject root);
    /// The bone bound to a joint index; null when unbound or missing.
    GameObject Bone(int joint) const;

    int BlendShapeCount() const;
    /// -1 when the mesh has no shape of that name.
    int BlendShapeIndex(const QString& name) const;
    float BlendShapeWeight(int index) const;
    /// Out-of-range indices are ignored; writing the weight a shape already has changes nothing.
    void SetBlendShapeWeight(int index, float weight);

    /// Whether the renderer draws the mesh. This is apart from the object's active state, which levels of detail
    /// and covering wearables own: a mesh that is switched off stays hidden whichever level shows.
    void SetRendered(bool rendered);
    bool Rendered() const;

    /// A vertex after blend shapes, in the mesh's own space; what the renderer is given.
    QVector3D MixedPosition(int vertex) const;
    /// Where a vertex stands in the world now, posed by its bones as the renderer poses it.
    QVector3D SkinnedPosition(int vertex) const;

    /// Bounds of the vertices at rest, in the mesh's own space: centre and size.
    QVector3D BoundsCentre() const { return boundsCentre; }
    QVector3D BoundsSize() const { return boundsSize; }
    /// What the renderer culls the mesh by, in the model's own space (Qt's axes). A skinned model is drawn where its
    /// bones put it, wherever the model itself sits, but culled by these bounds placed by the model's transform: they
    /// follow the posed mesh from one late frame to the next.
    QVector3D CulledLow() const { return cullLow; }
    QVector3D CulledHigh() const { return cullHigh; }

signals:
    /// The mixed vertices were uploaded again.
    void verticesChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Upload();
    void Mix();
    /// Gives the renderer `cullLow`..`cullHigh` as the bounds of the whole mesh and of each subset.
    void Describe();
    /// Widens or moves the culled bounds when the posed mesh has left them, or has left them far too loose.
    void FitBounds(bool always = false);

    std::shared_ptr<const SkinnedMeshData> data;
    std::vector<float> weights;
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QPointer<QQuick3DNode>> bones;
    QPointer<QQuick3DNode> boundRoot;
    QQuick3DGeometry* geometry = nullptr;
    QQuick3DSkin* skin = nullptr;
    QVector3D boundsCentre;
    QVector3D boundsSize;
    /// Per joint, the box in the joint's own space (Qt's axes) of the mixed vertices that it moves; empty when low
    /// exceeds high.
    std::vector<std::pair<QVector3D, QVector3D>> jointBoxes;
    /// The mixed vertices at rest, in Qt's axes.
    QVector3D mixedLow;
    QVector3D mixedHigh;
    /// The bounds the renderer culls by, in the model's own space and Qt's axes.
    QVector3D cullLow;
    QVector3D cullHigh;
    QByteArray packed;
    bool dirty = false;
};
