/*
 * Hands out the catalogue and the bundles it names, with Names as the list of what may be served:
 * Reply checks a name against it before opening a file, and Serve puts Reply behind a route.
 */
#include "services/content/ContentShelf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>

#include <nlohmann/json.hpp>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, which then fails to parse as a catalogue.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ContentShelf::ContentShelf(QString folder) : folder(std::move(folder)) { }

QString ContentShelf::BuiltFolder()
{
    return QCoreApplication::applicationDirPath() + "/venues";
}

QStringList ContentShelf::Names() const
{
    // The catalogue's own name is listed even when the file is absent or malformed; Reply then
    // finds nothing to open.
    QStringList names{kCatalogue};
    const auto catalogue = nlohmann::json::parse(ReadAll(folder + '/' + kCatalogue).toStdString(), nullptr, false);
    if (!catalogue.is_object() || !catalogue.contains("bundles") || !catalogue["bundles"].is_object())
        return names;
    for (const auto& [label, entry] : catalogue["bundles"].items()) {
        if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
            const QString file = QString::fromStdString(entry["file"]);
            // A name is looked up in the folder, so nothing that leaves it is taken.
            if (!file.contains('/') && !file.contains('\\') && !file.startsWith('.'))
                names.append(file);
        }
    }
    return names;
}

std::optional<ContentShelf::File> ContentShelf::Reply(const QString& name) const
{
    // The catalogue is read again for each request, so a bundle dropped from it stops being served
    // at once.
    if (!Names().contains(name))
        return std::nullopt;
    QFile file(folder + '/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return File{file.readAll(), name == kCatalogue ? "application/json" : "application/octet-stream"};
}

void ContentShelf::Serve(QHttpServer& server, const QString& prefix) const
{
    // The route captures a copy of the shelf, so it keeps working after the original is destroyed.
    server.route(prefix + "<arg>", QHttpServerRequest::Method::Get, [shelf = *this](const QString& name) {
        if (const std::optional<File> file = shelf.Reply(name))
            return QHttpServerResponse(file->type, file->body);
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    });
}
