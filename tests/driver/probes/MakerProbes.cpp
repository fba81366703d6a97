#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/maker/AvatarCameraManipulation.h"
#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"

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

const Command commands[] = {{"maker", Maker}, {"billboard", Billboard}};

} // namespace
