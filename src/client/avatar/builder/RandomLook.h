#pragma once

#include "client/avatar/settings/AvatarSettings.h"

/// A description drawn at random from a gender's catalogue: every head part, a colour from each offered list, and
/// each wearable with the chance of going without where that makes sense.
AvatarSettings RandomLook(bool female);
