#pragma once

#include "services/backend/Backend.h"
#include "services/channel/Channel.h"
#include "services/content/ContentShelf.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"
#include "services/fileshare/FileShare.h"
#include "services/rooms/RoomService.h"
#include "services/storage/ObjectStore.h"
#include "services/voice/VoiceService.h"

#include <QDir>

#include <memory>

/// Everything that runs on one data folder. The folder holds the store, the TLS identity and the deployment file
/// that points a client here; the first start makes them all, later starts reuse them and, when they are still
/// free, the same ports.
class Services {
public:
    /// `contentFolder` holds the venue bundles and their catalogue; by default, those that the build made.
    explicit Services(const QString& dataFolder, const QString& contentFolder = ContentShelf::BuiltFolder());

    /// Listens and writes the deployment file; returns its path.
    QString Start();

    /// The sample accounts, one a line with their roles, and their password, for whoever runs the event.
    QString AccountList();

private:
    void MakeIdentity();
    /// Serves the venue bundles that the build made, under /content/ of the backend.
    void ServeContent();
    /// The object store's account and its slide bucket.
    void MakeStorage();
    /// The file-share server's account and folder.
    void MakeFileShare();
    QString WriteDeployment(quint16 backendPort, quint16 channelPort, quint16 roomPort, quint16 voicePort,
                            quint16 storagePort, quint16 ftpPort);

    QDir folder;
    std::unique_ptr<Store> store;
    HttpService backend{"backend"};
    HttpService channelServer{"channel"};
    std::unique_ptr<Channel> channel;
    ContentShelf content;
    /// On a thread of its own, so that a slow request elsewhere never holds up a room.
    RoomService rooms;
    std::unique_ptr<ObjectStore> storage;
    SignatureCheck::Account storageAccount;
    /// Likewise, so that a slow login never stalls speech.
    VoiceService voice;
    QString samplePassword;
    std::unique_ptr<FileShare> fileShare;
    QString ftpUsername;
    QString ftpPassword;
    /// Where the companion's banners are reached, once the backend listens.
    QString companionMedia;
};
