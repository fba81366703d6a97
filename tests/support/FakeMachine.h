#pragma once

#include "engine/device/Credentials.h"
#include "engine/device/DesktopDevice.h"

/// A desktop whose browser and file chooser are the test's to script.
class FakeDevice : public DesktopDevice {
public:
    Future<QString> ChooseFile(const QString&, const QStringList&) override
    {
        return Future<QString>::Of(std::exchange(nextChosenFile, {}));
    }

    QStringList openedLinks;
    /// What the user picks next; empty cancels.
    QString nextChosenFile;

private:
    bool Browse(const QUrl& address) override
    {
        openedLinks.append(address.toString(QUrl::FullyEncoded));
        return true;
    }
};

/// A keyring that is a file in the test's data folder, so that it survives a restart of the client.
class FakeKeyring : public Credentials {
public:
    Future<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override;
    void Remove(const QString& key) override;
};
