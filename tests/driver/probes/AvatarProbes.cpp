#include "driver/Command.h"
#include "support/User.h"

namespace {

/// Puts an object, such as a camera, at a position and a heading in the world.
const Command place{"place", [](const Json& arguments) -> Json {
                        const GameObject object = User::Find(TextOf(arguments, "path"), Inactive::Include);
                        if (!object)
                            throw std::runtime_error("nothing at " + TextOf(arguments, "path").toStdString());
                        const Json& at = arguments.at("position");
                        object.SetPosition({at.at(0), at.at(1), at.at(2)});
                        object.SetRotation(Yaw(arguments.value("degrees", 0.0f))
                                           * QQuaternion::fromAxisAndAngle(kRight, arguments.value("pitch", 0.0f)));
                        return nullptr;
                    }};

} // namespace
