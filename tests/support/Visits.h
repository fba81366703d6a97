#pragma once

#include "support/Client.h"
#include "support/LocalServices.h"

#include <QVector3D>

#include <memory>
#include <vector>

// Steps that many journeys take the same way.

/// The services' deployment, for a client whose deployment file lies elsewhere.
Json ClientDeployment(const LocalServices& services);

/// The start scene, past the greeting that a first run brings.
void ToStartScene(Client& client);

/// Signs in from the start scene, or from the greeting before it, and waits for the start panel.
void SignIn(Client& client, const QString& email, const QString& password);

/// A visitor in the room: the user id that names their player object.
QString Me(Client& client);

/// Whether the client holds the player `id` with its avatar built.
bool Built(Client& client, const QString& id);

/// Presses start on the start panel and waits in the foyer for the own player with its avatar built; returns the
/// user id.
QString Enter(Client& client);

/// Sits the player `id` on one of the foyer's café chairs that nobody holds, neither a visitor nor one of the
/// foyer's characters, who come and go; returns the chair's name.
QString SitAtTheCafe(Client& client, const QString& id);

/// A position or direction as the driver writes it, [x, y, z].
QVector3D Vector(const Json& xyz);

/// `count` automated visitors without windows, each on a test account of its own as `scripts/run --visitors` gives
/// them, named visitor0, visitor1 and so on.
std::vector<std::unique_ptr<Client>> AutomatedVisitors(const LocalServices& services, int count);
