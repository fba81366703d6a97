#include "client/world/loading/AddressableSceneManager.h"
#include "driver/Command.h"
#include "engine/scene/Component.h"

namespace {

/// Starts the world load of a content label from whatever scene is showing, as the launcher does.
const Command loadVenue("loadVenue", [](const Json& arguments) -> Json {
    const Ref<Component> host = FindComponent<Component>();
    if (!host)
        throw std::runtime_error("the scene has no component to run the load on");
    host->StartRoutine(AddressableSceneManager::PreLoadScene(TextOf(arguments, "label"), {}));
    return {};
});

/// Puts the venue's own camera at a point, in QML's axes, looking along a heading and a pitch in degrees.
const Command lookFrom("lookFrom", [](const Json& a) -> Json {
    const GameObject camera = GameObject::Find("VenueCamera");
    if (!camera)
        throw std::runtime_error("the scene has no venue camera");
    camera.SetProperty("position", QVector3D(a.at("x"), a.at("y"), a.at("z")));
    camera.SetProperty("eulerRotation", QVector3D(a.value("pitch", 0.0f), a.at("yaw"), 0));
    return {};
});

} // namespace
