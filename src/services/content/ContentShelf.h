#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QHttpServer;

/// The venue bundles that the build made, and their catalogue, as the content service hands them out. The folder
/// holds catalogue.json and the bundles it names; only those files are ever served. Files are read per request, so
/// a rebuild is served without a restart.
///
/// A program with its own HTTP server asks `Names()` for the paths to route and answers each with `Reply(name)`;
/// a program on a `QHttpServer` calls `Serve` once.
class ContentShelf {
public:
    static constexpr const char* kCatalogue = "catalogue.json";

    struct File {
        QByteArray body;
        QByteArray type;
    };

    explicit ContentShelf(QString folder);

    /// The folder that the build writes the bundles to, beside the programs.
    static QString BuiltFolder();

    /// "catalogue.json" and the file of each bundle in it.
    QStringList Names() const;
    /// The file of that name; null when it is not one of `Names()` or cannot be read.
    std::optional<File> Reply(const QString& name) const;

    /// Answers GET `prefix` + name for every name, and 404 for any other name under the prefix. The catalogue's
    /// address for clients is then the server's address + `prefix` + "catalogue.json".
    void Serve(QHttpServer& server, const QString& prefix = "/content/") const;

private:
    QString folder;
};
