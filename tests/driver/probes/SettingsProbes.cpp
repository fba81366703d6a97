#include "client/startup/settings/Constants.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/media/SoundMixer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"

#include <QQuickWindow>
#include <QtMath>

namespace {

/// The control settings in force, the mixer's music volume, the window, and the local player's heading (degrees)
/// with the frame's game time, read together.
Json Settings(const Json&)
{
    Json keys = Json::object();
    for (const auto& [action, code] : Constants::BUTTON_MAP)
        keys[InputValue::Name(action).toStdString()] = code;
    const QQuickWindow& window = Engine::Current().Window();
    Json settings = {
        {"sensitivity", Constants::CAMERA_SENSITIVITY},
        {"invertY", Constants::INVERT_Y_DIRECTION},
        {"keys", keys},
        {"musicVolume", SoundMixer::Instance().GetFloat("MusicVol")},
        {"window", {{"width", window.width()}, {"height", window.height()}, {"mode", Screen::CurrentMode()}}},
        {"quality", RenderQuality::CurrentLevel()},
        {"time", Time::Now()},
    };
    if (const PlayerManager* hub = PlayerManager::Local()) {
        const QVector3D forward = hub->Object().Forward();
        const QVector3D at = hub->Object().Position();
        settings["heading"] = qRadiansToDegrees(std::atan2(forward.x(), forward.z()));
        settings["position"] = {at.x(), at.y(), at.z()};
    }
    return settings;
}

const Command commands[] = {{"settings", Settings}};

} // namespace
