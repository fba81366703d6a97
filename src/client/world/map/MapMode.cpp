/*
 * Switches between the scene's view and the map by moving the map camera's depth above or below
 * that of the other cameras. Toggle only raises a flag; OnFrame carries out the switch, and on
 * later frames keeps the pins over their places while the map shows. Whether the map shows is not
 * stored but read from the depths.
 */
#include "client/world/map/MapMode.h"

#include "engine/render/CameraLens.h"
#include "engine/scene/Scenes.h"

void MapMode::OnStart()
{
    mapCam->Object().SetActive(true);
    mapCam->depth = MainDepth() - 1;
    mapCanvas.SetActive(false);
    GeneratePins();
}

bool MapMode::Showing() const
{
    return mapCam && mapCam->depth > MainDepth();
}

// With other cameras at depths 0 and 2 this gives 2, so the map camera goes to 3 to show and to 1
// to hide. With no other camera it gives 0.
int MapMode::MainDepth() const
{
    int deepest = std::numeric_limits<int>::min();
    for (const Ref<CameraLens>& lens : FindComponents<CameraLens>())
        if (lens != mapCam)
            deepest = std::max(deepest, lens->depth);
    return deepest == std::numeric_limits<int>::min() ? 0 : deepest;
}

void MapMode::GeneratePins()
{
    for (const GameObject& place : locations) {
        if (!place)
            continue;
        const GameObject pin = Instantiate(pinTemplate, mapCanvas);
        if (!pin)
            continue;
        pin.SetName("Pin_" + place.Name());
        // An object without a `label` property yields an empty string, so the pin falls back to
        // the place's name.
        const QString label = static_cast<QObject*>(place)->property("label").toString();
        static_cast<QObject*>(pin)->setProperty("text", label.isEmpty() ? place.Name() : label);
        pins.push_back(pin);
    }
}

void MapMode::OnFrame()
{
    if (isMoving) {
        const bool show = !Showing();
        mapCam->depth = show ? MainDepth() + 1 : MainDepth() - 1;
        for (const GameObject& bar : {ui_BottomActionBar, ui_EmoticonBar})
            if (bar)
                bar.SetActive(!show);
        // The face camera panel is closed on both switches and not reopened here.
        if (ui_FaceCam)
            ui_FaceCam.SetActive(false);
        mapCanvas.SetActive(show);
        isMoving = false;
        return;
    }
    if (Showing())
        UpdatePins();
}

QVector2D MapMode::ScreenPoint(const CameraLens& camera, QVector3D point)
{
    const GameObject eye = camera.Object();
    const QVector3D forward = eye.Forward();
    const QVector3D plane = eye.Position() + forward;
    // Points are measured from a plane one unit ahead of the eye. One that lies 4 units behind the
    // eye has -5 here and is pushed 5 forward onto the plane, keeping its sideways offset;
    // projecting it from behind would give a misleading position.
    if (const float ahead = QVector3D::dotProduct(forward, point - plane); ahead < 0)
        point -= forward * ahead;
    const QVector3D screen = camera.WorldToScreen(point);
    return {screen.x(), screen.y()};
}

void MapMode::UpdatePins()
{
    for (size_t i = 0; i < pins.size() && i < locations.size(); ++i)
        if (pins[i] && locations[i])
            Widget(pins[i]).SetScreenPosition(ScreenPoint(*mapCam, locations[i].Position()));
}
