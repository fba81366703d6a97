#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

class HttpService;

/// The file-share server: an FTP server (pyftpdlib, in a process of its own) on loopback that takes shared files
/// into one folder under one account, and the backend's GET /sharedfiles/<name>, which hands them out again. The
/// account may store and list, never delete or rename. The FTP process ends with this object, or with the services
/// when they are killed.
class FileShare {
public:
    FileShare(QString folder, QString username, QString password);
    ~FileShare();

    /// Starts the FTP server on `preferredPort` when it is free, else on a free port, and waits until it listens.
    /// Returns the port, or 0 when no FTP server can run here (the reason is logged); file sharing is then off.
    quint16 Start(quint16 preferredPort);
    /// Serves the shared files under "/sharedfiles/" of `http`.
    void Register(HttpService& http);

    static constexpr const char* kPrefix = "/sharedfiles/";

private:
    QDir folder;
    QString username;
    QString password;
    QProcess process;
};
