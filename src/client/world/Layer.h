#pragma once

#include <QtQml/qqml.h>

/// The layers that objects are put on, for triggers, rays and camera masks.
namespace Layer {
Q_NAMESPACE
QML_NAMED_ELEMENT(Layers)

enum Number {
    Default = 0,
    Player = 8,
    Seat = 9,
    /// What a tap can hit: desks, catalogues, links.
    RaycastObj = 10,
    /// The companion's invisible click targets, and nothing else.
    CompanionLinkObj = 11,
    SecondSeat = 12,
    /// What the headset pointer can click: the headset's menu buttons and the world's pointer targets.
    VrRaycastObj = 13,
    /// The local avatar's head, hair, beard and glasses, which the first-person camera leaves out.
    LocalFace = 15,
    /// The only layer that the local-only triggers react to.
    LocalPlayer = 19,
    LocalAvatar = 27,
};
Q_ENUM_NS(Number)

} // namespace Layer
