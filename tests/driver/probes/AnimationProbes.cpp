/*
 * Lets a journey drive animators, load scenes, turn objects and read detail levels. "animate"
 * finds its animator through AnimatorAt, writes the given parameters and then reads back the state
 * of each layer, all within one call. A missing object or animator makes "animate" throw, whereas
 * "lodLevel" answers a missing object or group with a number.
 */
#include "driver/Command.h"
#include "engine/animation/Animator.h"
#include "engine/render/LodGroup.h"
#include "engine/scene/Scenes.h"
#include "support/User.h"

namespace {

Ref<Animator> AnimatorAt(const Json& arguments)
{
    const GameObject object = User::Find(TextOf(arguments, "path"), Inactive::Include);
    const Ref<Animator> animator = object ? object.Get<Animator>() : Ref<Animator>();
    if (!animator)
        throw std::runtime_error("no animator at " + TextOf(arguments, "path").toStdString());
    return animator;
}

/// Sets the parameters given as an object of names and values (bools, numbers, or null to fire a trigger), and
/// reports the state of each layer.
Json Animate(const Json& arguments)
{
    const Ref<Animator> animator = AnimatorAt(arguments);
    const Json set = arguments.value("set", Json::object());
    // The JSON type picks the setter: {"Speed": 1, "Sit": true} calls SetFloat with 1.0 and
    // SetBool with true. A string makes get<float> throw, by which time parameters earlier in the
    // loop are already set.
    for (const auto& [name, value] : set.items()) {
        const QString parameter = QString::fromStdString(name);
        if (value.is_null())
            animator->SetTrigger(parameter);
        else if (value.is_boolean())
            animator->SetBool(parameter, value.get<bool>());
        else
            animator->SetFloat(parameter, value.get<float>());
    }
    Json states = Json::array();
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        states.push_back(animator->CurrentState(layer));
    return states;
}

const Command commands[] = {
    {"loadScene",
     [](const Json& arguments) -> Json {
         Scenes::Load(TextOf(arguments, "name"));
         return nullptr;
     }},
    {"animate", Animate},
    {"turn",
     [](const Json& arguments) -> Json {
         User::Find(TextOf(arguments, "path"), Inactive::Include).SetRotation(Yaw(arguments.at("degrees")));
         return nullptr;
     }},
    {"lodLevel",
     [](const Json& arguments) -> Json {
         const GameObject object = User::Find(TextOf(arguments, "path"), Inactive::Include);
         const Ref<LodGroup> group = object ? object.Get<LodGroup>() : Ref<LodGroup>();
         // Here -2 means that there is no such object or that it has no LodGroup.
         return group ? group->CurrentLevel() : -2;
     }},
};

} // namespace
