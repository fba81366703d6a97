#include "client/startup/config/Deployment.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/control/CameraLookScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/headset/HeadsetPoseSource.h"
#include "client/world/headset/VRPlayerController.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "support/User.h"

namespace {

/// Turns this client into a headset session for the next world it enters, as a headset's own start scene would.
Json WearHeadset(const Json&)
{
    Deployment::form = Deployment::Form::Headset;
    return nullptr;
}

/// Works the local player's simulated headset, then reports it. Arguments, each optional: "aim" (the name or path
/// of an object) points the right controller at it; "look" (a path) turns the head to face it; "head" [x, y, z]
/// with "yaw" puts the head there in the tracking space; "stick" holds the thumbstick; "trigger" pulls the trigger.
Json Headset(const Json& arguments)
{
    const PlayerManager* hub = PlayerManager::Local();
    if (!hub || !hub->personControllerScript)
        throw std::runtime_error("no local player");
    const ThirdPersonControllerScript& control = *hub->personControllerScript;
    const Ref<HeadsetPoseSource> source = HeadsetPoseSource::Local();
    if (source) {
        if (arguments.contains("aim")) {
            const QString name = TextOf(arguments, "aim");
            // A path ("AreaBoard/...") names an object of the scene; a plain name looks in the own rig first.
            GameObject target =
                control.cameraRigVR && !name.contains('/') ? control.cameraRigVR.FindChild(name) : GameObject();
            if (!target)
                target = User::Find(name, Inactive::Include);
            if (!target)
                throw std::runtime_error("nothing to aim at named " + name.toStdString());
            source->AimAt(target.Position());
        }
        if (arguments.contains("look")) {
            // The head turns, level, to face the object: the wearer looks where they point.
            const GameObject target = User::Find(TextOf(arguments, "look"), Inactive::Include);
            if (!target)
                throw std::runtime_error("nothing to look at named " + TextOf(arguments, "look").toStdString());
            const GameObject head = source->head;
            QVector3D way = target.Position() - head.Position();
            way.setY(0);
            const QQuaternion world = LookRotation(way.normalized());
            const QQuaternion parent = head.Parent() ? head.Parent().Rotation() : QQuaternion();
            source->SetHeadPose(head.LocalPosition(), parent.inverted() * world);
        }
        if (arguments.contains("head")) {
            const Json& at = arguments.at("head");
            source->SetHeadPose({at.at(0), at.at(1), at.at(2)}, Yaw(arguments.value("yaw", 0.0f)));
        }
        if (arguments.contains("stick"))
            source->SetThumbstick(arguments.at("stick"));
        if (arguments.value("trigger", false))
            source->PressTrigger();
    }
    // The players that this client shows as headset players, by user id.
    Json badges = Json::array();
    for (const Ref<PlayerManager>& player : FindComponents<PlayerManager>())
        if (player->isVRPlayer && player->vrIconObj && player->vrIconObj.ActiveInHierarchy())
            badges.push_back(player->Object().Name());
    const float yaw = control.cameraRigVR ? control.cameraRigVR.Rotation().toEulerAngles().y() : 0;
    return {
        {"vr", hub->isVRPlayer},
        {"rig", control.cameraRigVR && control.cameraRigVR.ActiveInHierarchy()},
        {"rigYaw", yaw},
        {"hit", control.hit ? control.hit->object.Name() : QString()},
        {"endPoint", control.endPointSphere && control.endPointSphere.ActiveInHierarchy()},
        {"clicked", control.lastPointerClick},
        {"badges", badges},
    };
}

/// The local player's cameras: which view it looks through and the look's angles.
Json Cameras(const Json&)
{
    const PlayerManager* hub = PlayerManager::Local();
    if (!hub || !hub->personControllerScript)
        throw std::runtime_error("no local player");
    const ThirdPersonControllerScript& control = *hub->personControllerScript;
    const QVector2D look = control.cameraLookScript ? control.cameraLookScript->currentRotation : QVector2D();
    return {{"view", control.ViewName()}, {"yaw", look.x()}, {"pitch", look.y()}};
}

/// Gives the area "room" a person limit of "limit" in this client's session, as the backend's limits would.
Json LimitArea(const Json& arguments)
{
    if (!PlayerInfoClass::sceneLimitations)
        PlayerInfoClass::sceneLimitations.emplace();
    (*PlayerInfoClass::sceneLimitations)[TextOf(arguments, "room")] = {{"personLimit", TextOf(arguments, "limit")},
                                                                       {"interestLimit", "25"}};
    return nullptr;
}

/// Makes this client's visitor a guest of a dynamic room ("on" true) or lets that go again.
Json GuestOfDynamicRoom(const Json& arguments)
{
    const bool on = arguments.value("on", true);
    PlayerInfoClass::isDynamicRoomSystemActivated = on;
    PlayerInfoClass::isGuestMode = on;
    return nullptr;
}

const Command commands[] = {{"wearHeadset", WearHeadset},
                            {"headset", Headset},
                            {"cameras", Cameras},
                            {"limitArea", LimitArea},
                            {"guestOfDynamicRoom", GuestOfDynamicRoom}};

} // namespace
