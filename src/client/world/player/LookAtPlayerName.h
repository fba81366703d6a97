#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

class Billboard;
class Curve;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("engine/render/Billboard.h")
Q_MOC_INCLUDE("engine/animation/Curve.h")

/// The name plate over a player, which its billboard turns to the viewer. A remote player's plate drops to the
/// seated height while they sit; in 2D voice it grows and rises with distance so that far names stay legible, in 3D
/// voice it hides beyond earshot so that a crowd does not bury the room in names. The staff switch hides all plates.
/// The curves are optional: without them the plate keeps its own size and height.
class LookAtPlayerName : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    SCENE_REF(Billboard, billboard)
    SCENE_OBJECT(Label, playerName)
    SCENE_OBJECT(Label, companyName)
    /// Everything on the plate, names and voice signs, which the own plate hides when the camera comes close.
    SCENE_OPTIONAL_OBJECT(GameObject, plateContent)
    /// Plate heights over the player object's origin, standing and seated.
    SCENE_VALUE(float, topPosition, 2.05f)
    SCENE_VALUE(float, sittingPosition, 1.55f)
    /// Distance in metres to a scale factor, and to a plate height, for players heard in 2D.
    SCENE_OPTIONAL_REF(Curve, distanceCurve)
    SCENE_OPTIONAL_REF(Curve, namePlatePositionCurve)

public:
    /// Beyond this a plate of a player heard in 3D is hidden.
    static constexpr float kHearingDistance = 14.5f;
    /// Nearer than this to the camera, the own plate hides.
    static constexpr float kOwnPlateNearest = 2.0f;
    /// Whether a plate at `distance` shows, for a player heard in 3D (`audio3d`) or in 2D.
    static bool Shows(bool audio3d, float distance) { return !audio3d || distance <= kHearingDistance; }
    /// The outline colours a plate picks one of, each dark enough under white text.
    static const std::vector<QColor>& NamePlateColors();

    float distance = 0;
    bool isDefaultPosition = true;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void PickNamePlateColor();
    void ShowLabels(bool shown);
    void SetHeight(float height);

    QSizeF defaultSize;
};
