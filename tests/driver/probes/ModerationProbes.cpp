#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "net/rooms/NetworkView.h"

namespace {

/// Sends the remote call `call` with `arguments` (flags, whole numbers and texts) from this client to the owner of
/// the player object `target`, as a moderation panel would.
Json Call(const Json& a)
{
    const PlayerManager* target = PlayerManager::Find(TextOf(a, "target"));
    if (!target || !target->View())
        throw std::runtime_error("there is no player " + a.value("target", std::string()));
    ValueList arguments;
    for (const Json& argument : a.value("arguments", Json::array())) {
        if (argument.is_boolean())
            arguments.push_back(Value(argument.get<bool>()));
        else if (argument.is_number_integer())
            arguments.push_back(Value(argument.get<qint32>()));
        else
            arguments.push_back(Value(TextOf(argument)));
    }
    NetworkView* view = target->View();
    return view->RpcTo(view->OwnerActor(), TextOf(a, "call"), arguments);
}

/// What the moderation calls change in this client: the mute by a moderator, the ban and whether a visit is on.
Json Moderated(const Json&)
{
    const Ref<PlayerManager> mine = [] {
        for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>())
            if (hub->IsLocal())
                return hub;
        return Ref<PlayerManager>();
    }();
    return {
        {"mutedByAdmin", mine && mine->mutedByAdmin},
        {"banLevel", PlayerInfoClass::banLevel},
        {"appStarted", PlayerInfoClass::appStarted},
        {"roomID", PlayerInfoClass::roomID},
    };
}

const Command commands[] = {{"call", Call}, {"moderated", Moderated}};

} // namespace
