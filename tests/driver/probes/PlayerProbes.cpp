#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/core/Time.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QtMath>

namespace {

/// Every player object of the scene, named by its user id: the avatar description it replicates, whether the avatar
/// is built, where it stands and which way it faces (degrees), and whether this client owns it.
Json Players(const Json&)
{
    Json players = Json::object();
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        const QVector3D at = hub->Object().Position();
        const QVector3D forward = hub->Object().Forward();
        const NetworkView* view = hub->View();
        players[hub->Object().Name().toStdString()] = {
            {"avatar", hub->avatarString.isEmpty() ? Json() : ParseJson(hub->avatarString)},
            {"built", hub->avatarLoaded && hub->avatar != nullptr},
            {"position", {at.x(), at.y(), at.z()}},
            {"heading", qRadiansToDegrees(std::atan2(forward.x(), forward.z()))},
            {"mine", view && view->IsMine()},
            {"role", hub->userPrivilege},
        };
    }
    return players;
}

/// This client in its room: its user id, the master's, and the description it signed in with.
Json Room(const Json&)
{
    const RoomClient& room = Network::Client();
    return {
        {"inRoom", room.InRoom()},
        {"loadingLevel", Network::IsLoadingLevel()},
        {"me", room.UserId()},
        {"master", room.InRoom() ? room.Player(room.MasterActor()).userId : QString()},
        {"avatar", PlayerInfoClass::avatarSettingsJsonObject},
    };
}

/// Where the player `id` stands in this frame, and the frame's game time, read together.
Json Sighting(const Json& arguments)
{
    const QString id = QString::fromStdString(arguments.at("id").get<std::string>());
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        if (hub->Object().Name() != id)
            continue;
        const QVector3D at = hub->Object().Position();
        return {{"position", {at.x(), at.y(), at.z()}}, {"time", Time::Now()}, {"frame", Time::Frame()}};
    }
    return Json();
}

const Command commands[] = {{"players", Players}, {"room", Room}, {"sighting", Sighting}};

} // namespace
