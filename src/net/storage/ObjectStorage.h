#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

/// Where an S3-compatible store is and how to sign for it. The secret is never logged or shown.
struct StorageAccount {
    /// The store's address, such as "https://storage.example.com/". Plain http is refused except on loopback.
    QString endpoint;
    QString region = "eu-central-1";
    QString accessKeyId;
    QString secretAccessKey;
    /// A PEM file to trust beside the system's authorities; may be empty.
    QString trustedCertificate;
};

struct StorageObject {
    QString bucket;
    /// Any text; it is percent-encoded in the address.
    QString key;
    QString contentType;
};

/// The address of an object on a path-style store: endpoint, bucket, then the key with every byte outside the
/// unreserved characters and "/" percent-encoded.
QString ObjectAddress(const QString& endpoint, const QString& bucket, const QString& key);

/// One PUT of a local file, signed with AWS Signature Version 4, on a thread of its own. The signals arrive on the
/// thread that made the upload, never from inside `Start`. Destroying the upload cancels it and waits for the
/// thread; nothing is delivered after that.
class StorageUpload : public QObject {
    Q_OBJECT
public:
    StorageUpload(StorageAccount account, StorageObject object, QString filePath, QObject* parent = nullptr);
    ~StorageUpload() override;

    /// Starts once; a second call does nothing.
    void Start();
    /// Stops the transfer; `finished` then reports the cancellation as a failure.
    void Cancel();
    bool Running() const { return running; }

signals:
    /// Whole percent of the file sent, rising. 100 comes only once the store has accepted the object, just before
    /// `finished` with success.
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
