/*
 * Sets the anti-aliasing properties on the assigned environment, or else on the one that the world
 * object holds.
 */
#include "client/startup/widgets/UIPostProcessingSettings.h"

namespace {

// The scene environment's anti-aliasing modes and qualities, as its properties take them.
constexpr int kNoAA = 0;
constexpr int kMultisampleAA = 2;
constexpr int kHighQuality = 2;

} // namespace

void UIPostProcessingSettings::SetPostProcessing(bool enabled)
{
    QObject* environment =
        ppVolume ? static_cast<QObject*>(ppVolume) : GameObject::World().Property("environment").value<QObject*>();
    // The world may have no environment either; the switch then does nothing but log a warning.
    if (!environment) {
        Log::Warning("No scene environment to switch post-processing on");
        return;
    }
    environment->setProperty("antialiasingQuality", kHighQuality);
    environment->setProperty("antialiasingMode", enabled ? kMultisampleAA : kNoAA);
}
