#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/animation/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Screen.h"
#include "support/User.h"

#include <QQuickItem>

namespace {

PlayerManager* LocalHub()
{
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>())
        if (hub->IsLocal())
            return hub.get();
    throw std::runtime_error("no local player");
}

/// The camera that draws the screen: its object's name, where it is and which way it looks.
Json Lens()
{
    const Ref<CameraLens> lens = CameraLens::Main();
    if (!lens)
        return nullptr;
    const GameObject camera = lens->Object();
    const QVector3D at = camera.Position();
    const QVector3D ahead = camera.Forward();
    return {{"name", camera.Name()},
            {"position", {at.x(), at.y(), at.z()}},
            {"forward", {ahead.x(), ahead.y(), ahead.z()}}};
}

/// The local player's quick-action bar: each button's name, whether it shows, and where it lies on the screen in
/// window pixels (x, y, width, height from the top left); the camera the player looks through; the music.
Json Bar(const Json&)
{
    PlayerManager* hub = LocalHub();
    Json buttons = Json::array();
    if (hub->panelQuickActionsObj)
        for (const GameObject& child : hub->panelQuickActionsObj.Children()) {
            const auto* item = qobject_cast<QQuickItem*>(static_cast<QObject*>(child));
            if (!item || child.Name().isEmpty())
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            buttons.push_back({{"name", child.Name()},
                               {"shown", item->isVisible()},
                               {"box", {box.x(), box.y(), box.width(), box.height()}}});
        }
    const Ref<UIActionsScript> bar = hub->uiActions;
    const Ref<AudioSource> music = bar ? bar->backgroundMusicSource : nullptr;
    Json songs = Json::array();
    if (bar)
        for (const QString& song : bar->ambientMusicClipsSelected)
            songs.push_back(song);
    return {
        {"buttons", buttons},
        {"view", hub->personControllerScript ? hub->personControllerScript->ViewName() : QString()},
        {"selfie", hub->lastSelfiePath},
        {"music",
         {{"playing", music && music->IsPlaying()},
          {"clip", music ? music->clip.fileName() : QString()},
          {"volume", music ? music->volume : 0.0f},
          {"index", bar ? bar->backgroundClipIndex : -1},
          {"songs", songs}}},
        {"window", {Screen::Size().x(), Screen::Size().y()}},
        {"camera", Lens()},
    };
}

/// What another client sees of the player `id`: its avatar's animation states and the emoticons over its head.
Json Seen(const Json& arguments)
{
    const QString id = TextOf(arguments, "id");
    PlayerManager* hub = PlayerManager::Find(id);
    if (!hub)
        throw std::runtime_error("no player " + id.toStdString());
    Json states = Json::array();
    if (hub->playerAnimator)
        for (int layer = 0; layer < hub->playerAnimator->LayerCount(); ++layer)
            states.push_back(hub->playerAnimator->CurrentState(layer));
    Json emoticons = Json::array();
    if (hub->emoticonParentObj)
        for (const GameObject& shown : hub->emoticonParentObj.Children())
            emoticons.push_back(shown.Name().isEmpty() ? QString("emoticon") : shown.Name());
    return {{"states", states}, {"emoticons", emoticons}};
}

/// Where an interface item lies, in window pixels from the top left: x, y, width, height.
Json Box(const Json& arguments)
{
    const auto* item = qobject_cast<QQuickItem*>(static_cast<QObject*>(User::Find(TextOf(arguments, "path"))));
    if (!item)
        throw std::runtime_error("no item at " + TextOf(arguments, "path").toStdString());
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {box.x(), box.y(), box.width(), box.height()};
}

const Command commands[] = {{"bar", Bar}, {"seen", Seen}, {"box", Box}};

} // namespace
