#include "engine/render/Billboard.h"

#include "engine/render/CameraLens.h"
#include "engine/render/Mesh.h"

namespace {

/// The built-in quad is 100 units wide.
constexpr float kQuadUnits = 100;

} // namespace

void Billboard::SetPicture(const QImage& picture)
{
    Mesh(Object()).SetTexture("_MainTex", picture);
}

void Billboard::OnLateFrame()
{
    const QVector3D parentScale = Object().Parent() ? Object().Parent().WorldScale() : QVector3D(1, 1, 1);
    Object().SetLocalScale(QVector3D(width / parentScale.x(), height / parentScale.y(), 1) / kQuadUnits);
    const Ref<CameraLens> camera = CameraLens::Main();
    if (!camera)
        return;
    QVector3D away = Object().Position() - camera->Object().Position();
    if (upright)
        away.setY(0);
    if (away.lengthSquared() < 1e-8f)
        return;
    // The quad shows its face on its back side in our space, so it looks away from the camera.
    Object().SetRotation(LookRotation(away.normalized()));
}
