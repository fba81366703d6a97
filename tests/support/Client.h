#pragma once

#include "support/Printers.h"
#include "support/Support.h"

#include <QLocalServer>
#include <QVector3D>

/// A client in a process of its own, worked as a person would work it. Objects are named by paths such as
/// "LoginPanel/BTN_Login". A wait that runs out throws, which ends the test with the reason and a picture.
/// A QML warning or a failed step in the client's log fails the test.
class Client {
public:
    enum class Display {
        /// A real window on a virtual screen of its own.
        Window,
        /// Much cheaper: everything works, but the 3D view is not drawn.
        None,
    };

    Client(QString name, const Json& deployment, Display display = Display::Window,
           const QProcessEnvironment& variables = {});
    ~Client();

    /// Quits as a person would, and starts again with the same home folder.
    void Restart();
    void Quit();
    void Kill();

    /// Runs one of the driver's commands.
    Json Ask(const QString& command, const Json& arguments = Json::object());

    // Looking
    QString Scene() { return TextOf(Ask("scene")); }
    bool Showing(const QString& path) { return Ask("showing", {{"path", path}}); }
    QString Text(const QString& path) { return TextOf(Ask("text", {{"path", path}})); }
    /// A QML property of the object or of one of its components; null when there is no such object.
    Json Property(const QString& path, const QString& property);
    QVector3D Position(const QString& path);
    QString Log() const;
    QString Home() const { return home.path(); }

    /// Saves the window as pictures/<test>-<client>-<label>.png in the build folder, and returns it.
    QImage Picture(const QString& label);

    // Waiting
    void WaitUntil(const QString& what, const std::function<bool()>& condition,
                   std::chrono::milliseconds patience = kPatience);
    void WaitFor(const QString& path);
    void WaitUntilGone(const QString& path);
    void WaitForScene(const QString& scene);
    /// Until the object shows a text that contains `part`.
    void WaitForText(const QString& path, const QString& part);
    void WaitFrames(int count);

    // Acting. Each waits for its target to be showing and enabled, and then for the client to have had a frame.
    void Click(const QString& path);
    void Hover(const QString& path);
    void Type(const QString& path, const QString& text);
    void KeyDown(Qt::Key key);
    void KeyUp(Qt::Key key);
    void Tap(Qt::Key key);
    void Resize(int width, int height);

private:
    void Start();
    void Act(const QString& command, const Json& arguments);

    QString name;
    QTemporaryDir home;
    QProcess screen;
    QProcess process;
    QLocalServer listener;
    QLocalSocket* driver = nullptr;
};
