#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/maker/AvatarCameraManipulation.h"
#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/avatar/maker/AvatarMakerVRController.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "support/User.h"
#include <QQuickItem>

#include <QQuick3DTextureData>

namespace {

/// The avatar maker as it stands: the description being edited, the gender on show, the avatar's heading in degrees
/// and the camera's position.
Json Maker(const Json&)
{
    const Ref<AvatarCustomizationUIManager> maker = FindComponent<AvatarCustomizationUIManager>();
    if (!maker)
        return Json();
    const Ref<AvatarCameraManipulation> camera = FindComponent<AvatarCameraManipulation>();
    const QVector3D at = camera ? camera->cam.Position() : QVector3D();
    const QVector3D forward = maker->avatar ? maker->avatar.Forward() : QVector3D(0, 0, 1);
    return {
        {"settings", maker->avatarSettings.ToJson()},
        {"gender", int(maker->currentGender)},
        {"heading", std::atan2(forward.x(), forward.z()) * 180 / M_PI},
        {"camera", {at.x(), at.y(), at.z()}},
        {"sections", maker->listItemsList.size()},
    };
}

/// How a player's avatar shows in this client: its level of detail now, and the size of the picture on its
/// billboard (null when it has none).
Json Billboard(const Json& arguments)
{
    const QString id = TextOf(arguments, "id");
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        if (hub->Object().Name() != id || !hub->avatar)
            continue;
        const Ref<AvatarBodySettings> body = hub->avatar.Get<AvatarBodySettings>();
        const Ref<LodGroup> group = hub->avatar.Get<LodGroup>();
        Json picture;
        if (body && body->billboard) {
            if (QObject* material = Mesh(body->billboard).Material(0)) {
                for (const auto* data : material->findChildren<QQuick3DTextureData*>())
                    picture = {data->size().width(), data->size().height()};
            }
        }
        return {{"level", group ? group->CurrentLevel() : -2}, {"picture", picture}};
    }
    return Json();
}

/// Points the headset maker's controller at a control and pulls the trigger, as a wearer would; with "hold" the
/// thumbsticks are held up (1) or down (-1) instead.
Json Point(const Json& arguments)
{
    const Ref<AvatarMakerVRController> pointer = FindComponent<AvatarMakerVRController>();
    if (!pointer)
        throw std::runtime_error("no headset pointer is working here");
    if (arguments.contains("hold")) {
        pointer->SetThumbstick(arguments.at("hold").get<int>());
        return nullptr;
    }
    const GameObject target = User::Find(TextOf(arguments, "path"));
    auto* item = qobject_cast<QQuickItem*>(static_cast<QObject*>(target));
    if (!item)
        throw std::runtime_error("nothing named " + TextOf(arguments, "path").toStdString() + " is showing");
    pointer->AimAt(Screen::FromWindow(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))));
    if (arguments.value("pull", true))
        pointer->PressTrigger();
    return nullptr;
}

/// The headset pointer: what it met last, and how far the list is scrolled.
Json Pointer(const Json&)
{
    const Ref<AvatarMakerVRController> pointer = FindComponent<AvatarMakerVRController>();
    if (!pointer || !pointer->Enabled())
        return Json();
    return {{"hit", pointer->hit ? pointer->hit.Name() : QString()},
            {"scroll", pointer->avatarMenuScroll.Property("contentY").toFloat()}};
}

const Command commands[] = {{"maker", Maker}, {"billboard", Billboard}, {"point", Point}, {"pointer", Pointer}};

} // namespace
