#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// One downloadable venue: where its bundle lies, relative to the catalogue, and what its bytes must hash to.
struct ContentBundle {
    QString label;
    /// The scene that the bundle's root holds as <scene>Scene.qml.
    QString scene;
    QString file;
    qint64 size = 0;
    /// SHA-256 of the whole file, as 64 lower-case hexadecimal digits.
    QByteArray sha256;
};

/// The list of venue bundles by content label, as the content service publishes it:
/// {"bundles": {"<label>": {"scene", "file", "size", "sha256"}}}. Labels, scenes and files are plain names, so that
/// none of them can point outside the bundle folder or the bundle's own resources.
class ContentCatalogue {
public:
    /// Null when the text is not a well-formed catalogue; `error` then says why.
    static std::optional<ContentCatalogue> Parse(const QByteArray& text, QString* error = nullptr);

    /// The bundle of a label; null when the catalogue has none.
    const ContentBundle* Find(const QString& label) const;
    const std::vector<ContentBundle>& Bundles() const { return bundles; }

    static bool IsPlainName(const QString& name);

private:
    std::vector<ContentBundle> bundles;
};
