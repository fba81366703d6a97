#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class CameraLens;
Q_MOC_INCLUDE("engine/render/CameraLens.h")

/// The map view of a scene: a camera high above it, which the scene's map switch brings in and out, and a pin on the
/// screen over each named place while it shows. The quick-action and emoticon bars hide while the map shows.
class MapMode : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The camera looking down on the scene, placed by the scene.
    SCENE_REF(CameraLens, mapCam)
    /// The canvas that holds the pins, shown with the map.
    SCENE_OBJECT(GameObject, mapCanvas)
    /// The places that get a pin: each pin is named after its place's `objectName`, and shows its `label`.
    SCENE_LIST(GameObject, locations)
    SCENE_VALUE(QString, pinTemplate, "MapPin")
    SCENE_OPTIONAL_OBJECT(GameObject, ui_BottomActionBar)
    SCENE_OPTIONAL_OBJECT(GameObject, ui_EmoticonBar)
    SCENE_OPTIONAL_OBJECT(GameObject, ui_FaceCam)

public:
    /// Switch the view at the next frame.
    bool isMoving = false;
    std::vector<GameObject> pins;

    /// The map switch.
    Q_INVOKABLE void Toggle() { isMoving = true; }
    bool Showing() const;
    /// Where a point appears through `camera`, moved in front of it first when it lies behind.
    static QVector2D ScreenPoint(const CameraLens& camera, QVector3D point);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void GeneratePins();
    void UpdatePins();
    /// The camera that shows the scene when the map does not: the greatest depth among the others.
    int MainDepth() const;
};
