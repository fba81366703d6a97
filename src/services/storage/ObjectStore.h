#pragma once

#include "services/storage/SignatureCheck.h"

#include <QAbstractHttpServer>
#include <QDir>

/// A local stand-in for an S3-compatible object store, on loopback, with path-style addresses
/// (/<bucket>/<key>). A PUT must be signed with Signature Version 4 by the one account that the services made;
/// a GET is public, as the deployment's link base expects. Objects are files under the folder, one sub-folder per
/// bucket, named by the digest of their key; the content type is kept beside each.
class ObjectStore : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr qsizetype kLargestObject = 256 << 20;

    ObjectStore(QString folder, SignatureCheck::Account account, QObject* parent = nullptr);

    /// Makes the bucket if it is missing. Throws for a name that S3 would refuse.
    void MakeBucket(const QString& name);

    /// Listens on 127.0.0.1, on `preferred` when it is free and on any free port otherwise. Returns the port.
    quint16 Listen(quint16 preferred);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Reply {
        int status;
        QByteArray body;
        QByteArray type;
    };
    Reply Put(const QHttpServerRequest& request, const QString& bucket, const QString& key);
    Reply Get(const QString& bucket, const QString& key) const;
    QString ObjectFile(const QString& bucket, const QString& key) const;

    QDir folder;
    SignatureCheck::Account account;
};
