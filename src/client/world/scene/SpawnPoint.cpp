/*
 * Searches the gates for the area the visitor came from and falls back to the default point when
 * the record is no object or no gate lists that area.
 */
#include "client/world/scene/SpawnPoint.h"

#include "client/world/scene/SceneController.h"

QString GateSpawnPoint(const Json& gateConnections, const QString& cameFrom)
{
    if (gateConnections.is_object()) {
        for (const auto& [gate, areas] : gateConnections.items()) {
            if (gate == "sceneUniqueID" || !areas.is_array())
                continue;
            for (const Json& area : areas) {
                if (TextOf(area) == cameFrom)
                    return SceneController::kGateSpawnPrefix + QString::fromStdString(gate);
            }
        }
    }
    return SceneController::kDefaultSpawnPoint;
}
