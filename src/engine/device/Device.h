#pragma once

#include "engine/device/Replaceable.h"
#include "engine/routine/Future.h"

#include <QImage>
#include <QUrl>

struct DeviceDescription {
    QString model;
    QString type;
    QString graphicsName;
    QString graphicsType;
    QString operatingSystem;
    QString operatingSystemFamily;
    QString processor;
};

/// What the program asks of the machine around it.
class Device : public Replaceable<Device> {
public:
    enum class Permission { Microphone, Camera, Storage };

    /// Opens a web address in the system's browser. Anything but http and https is refused, with false.
    bool OpenLink(const QString& link);

    virtual void CopyToClipboard(const QString& text) = 0;

    /// Saves into the user's pictures under `fileName`, and returns the path; empty when it could not be saved.
    virtual QString SaveToGallery(const QImage& picture, const QString& fileName) = 0;

    /// Lets the user pick a file with one of these extensions ("pdf"); the path is empty when they cancel.
    virtual Future<QString> ChooseFile(const QString& title, const QStringList& extensions) = 0;

    virtual bool HasPermission(Permission permission) const = 0;
    virtual Future<bool> RequestPermission(Permission permission) = 0;

    virtual DeviceDescription Describe() const = 0;
    virtual void Quit() = 0;

private:
    virtual bool Browse(const QUrl& address) = 0;
};
