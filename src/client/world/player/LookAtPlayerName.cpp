#include "client/world/player/LookAtPlayerName.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/CameraLens.h"

namespace {

constexpr int kColourCount = 53;

} // namespace

const std::vector<QColor>& LookAtPlayerName::NamePlateColors()
{
    static const std::vector<QColor> colours = [] {
        std::vector<QColor> all;
        for (int i = 0; i < kColourCount; ++i)
            all.push_back(QColor::fromHsvF(float(i) / kColourCount, 0.7f, 0.4f, 0.9f));
        return all;
    }();
    return colours;
}

void LookAtPlayerName::OnCreate()
{
    defaultSize = {billboard->width, billboard->height};
}

void LookAtPlayerName::OnStart()
{
    PickNamePlateColor();
}

void LookAtPlayerName::PickNamePlateColor()
{
    const QColor colour = NamePlateColors()[Random::Range(0, kColourCount)];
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

void LookAtPlayerName::SetHeight(float height)
{
    QVector3D at = Object().LocalPosition();
    if (at.y() != height) {
        at.setY(height);
        Object().SetLocalPosition(at);
    }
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
        if (plateContent && plateContent.ActiveSelf() != shown)
            plateContent.SetActive(shown);
        return;
    }
    const float resting = playerManager->isSitting ? sittingPosition : topPosition;
    const Ref<CameraLens> camera = CameraLens::Main();
    if (!camera) {
        SetHeight(resting);
        return;
    }
    distance = camera->Object().Position().distanceToPoint(Object().Position());
    const bool audio3d = playerManager->audio3dMeter != 0;
    if (!audio3d && distanceCurve) {
        const float scale = distanceCurve->Evaluate(distance);
        billboard->width = defaultSize.width() * scale;
        billboard->height = defaultSize.height() * scale;
        const float rise = namePlatePositionCurve ? namePlatePositionCurve->Evaluate(distance) : 0;
        SetHeight(resting + rise);
        isDefaultPosition = false;
    } else {
        if (!isDefaultPosition) {
            billboard->width = defaultSize.width();
            billboard->height = defaultSize.height();
            isDefaultPosition = true;
        }
        SetHeight(resting);
    }
    ShowLabels(Shows(audio3d, distance));
}
