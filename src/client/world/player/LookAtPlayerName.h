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
/// The curves are optional: without them the plate keeps its own size and height. In a crowd, a plate that a nearer
/// one covers on the screen rises clear of it or, when that would take it too far, shrinks and fades behind it.
class LookAtPlayerName : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    SCENE_REF(Billboard, billboard)
    SCENE_OBJECT(Label, playerName)
    SCENE_OBJECT(Label, companyName)
    /// The plate's interface content, which a crowd fades; its size in plate units is what the crowd keeps apart.
    SCENE_OBJECT(Widget, namePlateParent)
    /// The outline colours a plate picks one of, each dark enough under white text; without any, the built-in ones.
    SCENE_VALUE(QList<QColor>, namePlateColors)
    /// Plate heights over the player object's origin, standing and seated.
    SCENE_VALUE(float, topPosition, 2.05f)
    SCENE_VALUE(float, sittingPosition, 1.55f)
    /// Distance in metres to a scale factor, and to a plate height, for players heard in 2D.
    SCENE_OPTIONAL_REF(Curve, distanceCurve)
    SCENE_OPTIONAL_REF(Curve, namePlatePositionCurve)

public:
    ~LookAtPlayerName() override;

    /// Beyond this a plate of a player heard in 3D is hidden.
    static constexpr float kHearingDistance = 14.5f;
    /// The plate height over a standing headset player.
    static constexpr float kHeadsetPlateHeight = 2.2f;
    /// Nearer than this to the camera, the own plate hides.
    static constexpr float kOwnPlateNearest = 2.0f;
    /// Whether a plate at `distance` shows, for a player heard in 3D (`audio3d`) or in 2D.
    static bool Shows(bool audio3d, float distance) { return !audio3d || distance <= kHearingDistance; }
    /// The built-in outline colours.
    static const QList<QColor>& DefaultNamePlateColors();
    /// A buried plate's size and opacity, against an uncovered one's.
    static constexpr float kBuriedScale = 0.8f;
    static constexpr float kBuriedAlpha = 0.3f;

    float distance = 0;
    bool isDefaultPosition = true;
    /// The billboard's size and the plate's local position when it was made.
    QVector3D defaultScale;
    QVector3D defaultPosition;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void PickNamePlateColor();
    void ShowLabels(bool shown);
    void Place(float height, float scale);
    /// Lays out every shown plate against the others, once a frame.
    static void ArrangeCrowd();

    // Where the crowd puts this plate, and where it is on its way there.
    float crowdLift = 0, crowdLiftTarget = 0;
    float crowdScale = 1, crowdScaleTarget = 1;
    float resting = 0, curveScale = 1;
    static inline std::vector<LookAtPlayerName*> shown;
    static inline std::int64_t arrangedFrame = -1;
};
