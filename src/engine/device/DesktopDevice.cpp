/*
 * Answers the program's requests to the machine through Qt's desktop services. Most calls finish
 * at once; choosing a file instead opens a dialog object and hands back a future that is resolved
 * when the dialog closes.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/SignalRelay.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

bool DesktopDevice::Browse(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

void DesktopDevice::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopDevice::SaveToGallery(const QImage& picture, const QString& fileName)
{
    const QDir album(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Quorlin");
    // Only the last part of the name is kept, so "../../a.png" becomes "a.png" and stays inside
    // the album folder.
    const QString path = album.filePath(QFileInfo(fileName).fileName());
    return album.mkpath(".") && picture.save(path) ? path : QString();
}

Future<QString> DesktopDevice::ChooseFile(const QString& title, const QStringList& extensions)
{
    // For "pdf" and "png" this gives "PDF, PNG (*.pdf *.png)".
    const QString filter = extensions.join(", ").toUpper() + " (*." + extensions.join(" *.") + ")";
    const GameObject chooser = Instantiate("FileChooser", {.properties = {{"title", title}, {"filter", filter}}});
    // Without a dialog nothing would ever resolve the future, so the caller gets a finished one
    // with an empty path.
    if (!chooser)
        return Future<QString>::Of({});

    const Future<QString> path;
    new SignalRelay(*chooser, SIGNAL(closed()), chooser, [chooser, path] {
        // The choice is read before the dialog that holds it is destroyed.
        path.Resolve(chooser.Property("chosen").toUrl().toLocalFile());
        chooser.Destroy();
    });
    return path;
}

DeviceDescription DesktopDevice::Describe() const
{
    const bool drawn = Engine::Current().Window().rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    return {
        .model = "PC",
        .type = "Desktop",
        .graphicsName = QGuiApplication::platformName(),
        .graphicsType = drawn ? "OpenGL" : "Null",
        .operatingSystem = QSysInfo::prettyProductName(),
        .operatingSystemFamily = QSysInfo::kernelType(),
        .processor = QSysInfo::currentCpuArchitecture(),
    };
}

void DesktopDevice::Quit()
{
    QCoreApplication::quit();
}
