#pragma once

#include <QStringList>

/// The settings of the outside services. All but the constants come from the deployment file.
struct ExampleGlobals {
    ExampleGlobals() = delete;

    enum class Protocol { Tcp = 1 };

    // Rooms
    static inline QString PhotonAppIdRealtime;
    static inline const QString PhotonAppVersion = "0.1";
    static inline const QString PhotonRegion = "eu";
    static constexpr Protocol PhotonProtocol = Protocol::Tcp;
    static inline QString roomServiceURL;

    // Voice
    static inline QString voiceServiceURL;
    /// The web application whose page shares a screen where the voice system does not carry video.
    static inline QString webApplicationURL;

    // Venues
    static inline QString contentCatalogueURL;

    // Object storage. The key pair is secret.
    static inline QString AwsAccessKeyID;
    static inline QString AwsSecretAccessKey;
    static inline QString Awspdfsharelink;
    static inline QString storageServiceURL;

    // The live portal service, which keeps the presenters' question sets.
    static inline QString livePortalServiceURL;

    // The file-share server: FTP for sending, a web host whose "sharedfiles/" hands the files out. The password is
    // secret.
    static inline QString ftpHost;
    static inline QString ftpUsername;
    static inline QString ftpPassword;
    static inline QString fileShareHost;

    // Accounts. The passwords and the administrators' company are secret.
    static inline QStringList testAccountEmails;
    static inline QString testAccountPassword;
    static inline QString guestMailDomain;
    static inline QString quickEventPassword;
    static inline QString quickEventAdminCompany;

    // Further addresses
    static inline QString userCountServerURL;
    static inline QString publicIpServiceURL;
    static inline QString testSignUpPageURL;
    static inline QString testPortalPageURL;
    static inline QString livePortalPageURL;
    /// The cloud-recording relay on the platform's web server; its operations' paths follow it directly.
    static inline QString cloudRecordServerURL;
};
