#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

/// Where a file-share server is and whose account to use. The password is never logged or shown.
struct FtpAccount {
    /// The server's address with its folder, such as "ftp://files.example.com/shared/".
    QString host;
    QString username;
    QString password;
    /// A PEM file to trust beside the system's authorities when the server offers TLS; may be empty.
    QString trustedCertificate;
};

/// The address of `fileName` in the account's folder: the host, then the name as one percent-encoded path segment,
/// so that no name can reach outside the folder or send a command of its own.
QString FtpAddress(const QString& host, const QString& fileName);

/// Whether `fileName` may be shared under its own name: not empty, not "." or "..", and free of path separators and
/// control characters.
bool IsShareableName(const QString& fileName);

/// One FTP "STOR" of a local file, on a thread of its own. The connection turns to TLS whenever the server offers it,
/// and then the server's certificate is verified; a server without TLS is spoken to in the clear. The signals
/// arrive on the thread that made the upload, never from inside `Start`. Destroying the upload cancels it and waits
/// for the thread; nothing is delivered after that.
class FtpUpload : public QObject {
    Q_OBJECT
public:
    FtpUpload(FtpAccount account, QString filePath, QString remoteName, QObject* parent = nullptr);
    ~FtpUpload() override;

    /// Starts once; a second call does nothing.
    void Start();
    /// Stops the transfer; `finished` then reports the cancellation as a failure.
    void Cancel();
    bool Running() const { return running; }

signals:
    /// Whole percent of the file sent, rising. 100 comes only once the server has taken the whole file.
    void progress(int percent);
    /// Exactly once per started upload. `error` says why it failed, in one line without secrets; empty on success.
    void finished(bool succeeded, QString error);

private:
    struct Transfer;
    void Run();

    std::unique_ptr<Transfer> transfer;
    std::atomic<bool> cancelled = false;
    bool running = false;
    std::thread worker;
};
