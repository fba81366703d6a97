#pragma once

#include "engine/core/Json.h"

/// The spawn point for someone who arrives from the area `cameFrom`, given the current area's "gateConnections" (gate
/// names to the areas each gate leads to). The first gate, in the record's order, that lists `cameFrom` names the
/// point "InstantiatePosition_" + gate; without one it is the default "InstantiatePosition". A member named
/// "sceneUniqueID" is not a gate.
QString GateSpawnPoint(const Json& gateConnections, const QString& cameFrom);
