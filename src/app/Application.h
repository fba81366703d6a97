#pragma once

#include <QString>

#include <functional>

/// Reads the deployment, opens the window on the start scene and runs until the user quits; returns the exit code.
/// `ready`, if given, is called once the engine and the machine's interfaces exist, before the first frame.
int RunClient(int argc, char** argv, const std::function<void()>& ready = {});

/// Points the layers at what the deployment file says, or throws `DeploymentError`. The engine must exist.
void ApplyDeployment(const QString& path);
