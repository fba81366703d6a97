#pragma once

#include "engine/device/Device.h"

/// A desktop computer. It has no run-time permissions, so every one counts as granted.
class DesktopDevice : public Device {
public:
    void CopyToClipboard(const QString& text) override;
    QString SaveToGallery(const QImage& picture, const QString& fileName) override;
    Future<QString> ChooseFile(const QString& title, const QStringList& extensions) override;
    bool HasPermission(Permission) const override { return true; }
    Future<bool> RequestPermission(Permission) override { return Future<bool>::Of(true); }
    DeviceDescription Describe() const override;
    void Quit() override;

private:
    bool Browse(const QUrl& address) override;
};
