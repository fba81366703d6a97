#pragma once

#include <QString>

#include <vector>

/// One environment's endpoints. `companionServiceURL`, `portalURL`, `baseURL`, `dynamicTextureURL` and
/// `webSocketServerURL` are prefixes to which a path is appended directly.
struct BackendAdresses {
    QString companionServiceURL;
    QString portalURL;
    QString authenticationURL;
    QString loginURL;
    QString baseURL;
    QString updateAvatarURL;
    QString sendMailURL;
    QString updateinfoURL;
    QString dynamicTextureURL;
    QString webSocketURL;
    QString webSocketServerURL;
    QString agoraAppID;
    QString WorldName;
    QString dynamicRoomName;
};

struct BackendAdressObject {
    BackendAdresses adresses;
};

/// The application's configuration, read from the deployment file as the program starts.
struct ConfigObject {
    static constexpr int kTest = 0;
    static constexpr int kLive = 1;

    static ConfigObject& Shared();

    /// The set of exactly this environment, for the backend, its channel and voice; null for an unknown one.
    const BackendAdresses* ExactAdresses() const;
    /// The test set in the test environment and the live set in any other, for the companion and dynamic rooms.
    BackendAdresses& NearestAdresses();
    /// For the media fetchers, whatever the environment.
    const BackendAdresses& LiveAdresses() const;

    /// Empties `dynamicRoomName` in every set.
    void ForgetDynamicRoom();

    void SetVersionNumber(const QString& versionNumber) { version = versionNumber; }

    /// A whole number in decimal digits.
    QString version;
    bool companionSystemEnabled = false;
    bool QORWebSocketSystemEnabled = false;
    int backendAdressType = kTest;
    /// The test set, then the live set.
    std::vector<BackendAdressObject> backendAdresses = std::vector<BackendAdressObject>(2);
};
