#include "client/world/player/LookAtPlayerName.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/NamePlateCrowd.h"
#include "client/world/player/PlayerManager.h"
#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/CameraLens.h"

#include <cmath>

namespace {

constexpr int kColourCount = 53;
/// The billboard's quad is this many plate units wide per metre of its width.
constexpr float kQuadUnits = 100;
/// How quickly a plate follows the crowd's layout, per second; fast enough to keep up with walking, slow enough
/// not to flicker when two plates brush past each other.
constexpr float kCrowdEase = 8;

/// Eases `now` a share `ease` of the way to `target`, and lands on it once the rest is too small to see.
float Approach(float now, float target, float ease)
{
    const float next = now + (target - now) * ease;
    return std::abs(target - next) < 1e-4f ? target : next;
}

} // namespace

const QList<QColor>& LookAtPlayerName::DefaultNamePlateColors()
{
    static const QList<QColor> colours = [] {
        QList<QColor> all;
        for (int i = 0; i < kColourCount; ++i)
            all.push_back(QColor::fromHsvF(float(i) / kColourCount, 0.7f, 0.4f, 0.9f));
        return all;
    }();
    return colours;
}

LookAtPlayerName::~LookAtPlayerName()
{
    std::erase(shown, this);
}

void LookAtPlayerName::OnCreate()
{
    defaultScale = {billboard->width, billboard->height, 1};
    defaultPosition = Object().LocalPosition();
}

void LookAtPlayerName::OnEnable()
{
    if (std::ranges::find(shown, this) == shown.end())
        shown.push_back(this);
}

void LookAtPlayerName::OnDisable()
{
    std::erase(shown, this);
}

void LookAtPlayerName::OnDestroy()
{
    std::erase(shown, this);
}

void LookAtPlayerName::OnStart()
{
    PickNamePlateColor();
}

void LookAtPlayerName::PickNamePlateColor()
{
    const QList<QColor>& colours = namePlateColors.isEmpty() ? DefaultNamePlateColors() : namePlateColors;
    const QColor colour = colours[Random::Range(0, int(colours.size()))];
    playerName.SetProperty("glowColor", colour);
    companyName.SetProperty("glowColor", colour);
    Log::Info("NamePlayerChange");
}

void LookAtPlayerName::ShowLabels(bool shown)
{
    if (playerName.ActiveSelf() != shown)
        playerName.SetActive(shown);
    if (companyName.ActiveSelf() != shown)
        companyName.SetActive(shown);
}

void LookAtPlayerName::Place(float height, float scale)
{
    QVector3D at = Object().LocalPosition();
    if (at.y() != height) {
        at.setY(height);
        Object().SetLocalPosition(at);
    }
    billboard->width = defaultScale.x() * scale;
    billboard->height = defaultScale.y() * scale;
}

void LookAtPlayerName::OnFrame()
{
    if (!PlayerInfoClass::isNamePlateActive) {
        ShowLabels(false);
        return;
    }
    if (playerManager->IsLocal()) {
        // The own plate steps aside when the camera comes close, as it does with the player's back to a wall.
        const Ref<CameraLens> camera = CameraLens::Main();
        const bool shown =
            !camera || camera->Object().Position().distanceToPoint(Object().Position()) > kOwnPlateNearest;
        ShowLabels(shown);
        namePlateParent.SetAlpha(shown ? 1 : 0);
        return;
    }
    // A headset player's avatar follows the rig, not the standing pose, so its plate has a height of its own.
    resting = playerManager->isSitting    ? sittingPosition
              : playerManager->isVRPlayer ? kHeadsetPlateHeight
                                          : topPosition;
    const Ref<CameraLens> camera = CameraLens::Main();
    const bool audio3d = playerManager->audio3dMeter != 0;
    float rise = 0;
    curveScale = 1;
    if (camera) {
        distance = camera->Object().Position().distanceToPoint(Object().Position());
        if (!audio3d && distanceCurve) {
            curveScale = distanceCurve->Evaluate(distance);
            rise = namePlatePositionCurve ? namePlatePositionCurve->Evaluate(distance) : 0;
            isDefaultPosition = false;
        } else {
            isDefaultPosition = true;
        }
    }
    resting += rise;

    const float ease = 1 - std::exp(-kCrowdEase * Time::Delta());
    crowdLift = Approach(crowdLift, crowdLiftTarget, ease);
    crowdScale = Approach(crowdScale, crowdScaleTarget, ease);
    Place(resting + crowdLift, curveScale * crowdScale);
    namePlateParent.SetAlpha(kBuriedAlpha + (1 - kBuriedAlpha) * (crowdScale - kBuriedScale) / (1 - kBuriedScale));
    ShowLabels(!camera || Shows(audio3d, distance));
}

void LookAtPlayerName::OnLateFrame()
{
    if (arrangedFrame == Time::Frame())
        return;
    arrangedFrame = Time::Frame();
    ArrangeCrowd();
}

void LookAtPlayerName::ArrangeCrowd()
{
    const Ref<CameraLens> camera = CameraLens::Main();
    std::vector<NamePlateCrowd::Plate> plates;
    std::vector<LookAtPlayerName*> laidOut;
    std::vector<float> metresPerPixel;
    for (LookAtPlayerName* plate : shown) {
        plate->crowdLiftTarget = 0;
        plate->crowdScaleTarget = 1;
        if (!camera || !plate->playerName.ActiveSelf() || !plate->Object().ActiveInHierarchy())
            continue;
        // Where the plate would stand without the crowd: its content hangs below its anchor, centred on it.
        const QVector3D anchor = plate->Object().Position() - QVector3D(0, plate->crowdLift, 0);
        const QVector3D screen = camera->WorldToScreen(anchor);
        if (screen.z() <= 0)
            continue;
        const float pixelsPerMetre = camera->WorldToScreen(anchor + QVector3D(0, 1, 0)).y() - screen.y();
        if (pixelsPerMetre <= 0)
            continue;
        const QVector2D units = plate->namePlateParent.Size();
        // The size it has uncovered, so that shrinking behind others does not by itself uncover it.
        const float metresPerUnit = plate->defaultScale.x() * plate->curveScale / kQuadUnits;
        const double width = units.x() * metresPerUnit * pixelsPerMetre;
        const double height = units.y() * metresPerUnit * pixelsPerMetre;
        // Rectangles in pixels with y up: a rectangle's top() is its lower edge.
        plates.push_back({QRectF(screen.x() - width / 2, screen.y() - height, width, height), screen.z(),
                          plate->playerManager->IsLocal()});
        laidOut.push_back(plate);
        metresPerPixel.push_back(1 / pixelsPerMetre);
    }
    const std::vector<NamePlateCrowd::Placement> placements = NamePlateCrowd::Arrange(plates);
    for (size_t i = 0; i < laidOut.size(); ++i) {
        if (laidOut[i]->playerManager->IsLocal())
            continue;
        laidOut[i]->crowdLiftTarget = float(placements[i].lift) * metresPerPixel[i];
        laidOut[i]->crowdScaleTarget = placements[i].buried ? kBuriedScale : 1;
    }
}
