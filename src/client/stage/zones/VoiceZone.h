#pragma once

#include "engine/scene/GameObject.h"

class PlayerManager;

/// The local player's hub when `other` is the local player's object, on the local-player layer; null for anything
/// else, remote players included, so that the voice zones of this client follow only its own user.
PlayerManager* LocalPlayerIn(GameObject other);
