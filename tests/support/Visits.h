#pragma once

#include "support/Client.h"
#include "support/LocalServices.h"

// Steps that many journeys take the same way.

/// The services' deployment, for a client whose deployment file lies elsewhere.
Json ClientDeployment(const LocalServices& services);

/// The start scene, past the greeting that a first run brings.
void ToStartScene(Client& client);

/// Signs in from the start scene, or from the greeting before it, and waits for the start panel.
void SignIn(Client& client, const QString& email, const QString& password);
