/*
 * Offers the camera to the viewport while enabled, and converts between pixels and world space by
 * treating the screen as a plane at the focal length.
 */
#include "engine/render/CameraLens.h"

#include "engine/render/Screen.h"
#include "engine/render/Viewport.h"

#include <QtMath>

CameraLens::~CameraLens()
{
    CameraLens::OnDisable();
}

Ref<CameraLens> CameraLens::Main()
{
    return Viewport::Current().MainCamera();
}

void CameraLens::OnEnable()
{
    Viewport::Current().AddCamera(*this);
}

void CameraLens::OnDisable()
{
    Viewport::Current().RemoveCamera(*this);
}

float CameraLens::FieldOfView() const
{
    return Object().Property("fieldOfView").toFloat();
}

void CameraLens::SetFieldOfView(float degrees)
{
    Object().SetProperty("fieldOfView", degrees);
}

float CameraLens::FocalLength() const
{
    // A screen 1080 pixels high at 60 degrees gives 540 / tan(30°), about 935.
    return Screen::Size().y() / 2 / std::tan(qDegreesToRadians(FieldOfView()) / 2);
}

Ray CameraLens::ScreenPointToRay(QVector2D point) const
{
    const QVector3D local(point - Screen::Size() / 2, FocalLength());
    return {Object().Position(), Object().Rotation() * local.normalized()};
}

QVector3D CameraLens::WorldToScreen(QVector3D point) const
{
    const QVector3D local = Object().Rotation().conjugated() * (point - Object().Position());
    // The absolute depth keeps points behind the camera from being mirrored; the minimum avoids
    // dividing by zero.
    const float pixelsPerMetre = FocalLength() / std::max(std::abs(local.z()), 1e-4f);
    return {Screen::Size() / 2 + local.toVector2D() * pixelsPerMetre, local.z()};
}
