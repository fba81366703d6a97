/*
 * Starts the desktop client: it reads the deployment named by an environment variable, builds the
 * Qt application and the engine, feeds the deployment's values to the network and scene layers,
 * and then hands control to the Qt event loop. Deployment errors end the start early, before the
 * engine or a window exists.
 */
#include "app/Application.h"

#include "client/startup/config/Deployment.h"
#include "client/startup/settings/SettingsAtStart.h"
#include "engine/core/Engine.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyringCredentials.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "net/http/Tls.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

constexpr auto kDeploymentVariable = "QUORLIN_DEPLOYMENT";

void Wire()
{
    Tls::Trust(Deployment::trustedCertificate);
    Scenes::SetStartScene(Deployment::form == Deployment::Form::Headset ? "LauncherVR" : "Launcher");
}

/// Checked before anything needs a display, so that the reason is the only line printed.
bool ReadDeployment()
{
    const QString path = qEnvironmentVariable(kDeploymentVariable);
    // An unset variable reads as an empty string, so both cases end here.
    if (path.isEmpty()) {
        std::fprintf(stderr, "quorlin: %s must name the deployment file\n", kDeploymentVariable);
        return false;
    }
    try {
        Deployment::Load(path);
    } catch (const DeploymentError& error) {
        std::fprintf(stderr, "quorlin: deployment file %s: %s\n", qPrintable(path), error.what());
        return false;
    }
    return true;
}

} // namespace

void ApplyDeployment(const QString& path)
{
    // If loading throws, Wire is not reached, so the trusted certificate and the start scene stay
    // as they were.
    Deployment::Load(path);
    Wire();
}

int RunClient(int argc, char** argv, const std::function<void()>& ready)
{
    if (!ReadDeployment())
        return EXIT_FAILURE;

    Engine::Prepare();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Quorlin");
    Device::Install(std::make_unique<DesktopDevice>());
    Credentials::Install(std::make_unique<KeyringCredentials>());

    Engine engine;
    Wire();
    RestoreStoredSettings();
    if (ready)
        ready();
    // Wire has to run first, because it sets the scene loaded here.
    Scenes::LoadStart();
    engine.Step(0);
    engine.Window().setTitle("Quorlin");
    engine.Window().show();
    Screen::RestoreResolution();
    engine.Run();
    return QGuiApplication::exec();
}
