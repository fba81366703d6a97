/*
 * Turns the catalogue's JSON into checked bundle entries and finds them by label. Parse alone
 * fills the list, and it is all or nothing: one bad entry refuses the whole text. Find hands out
 * pointers into that list, so they hold only while the catalogue lives.
 */
#include "net/content/ContentCatalogue.h"

#include "engine/core/Json.h"

#include <QRegularExpression>

namespace {

bool IsHash(const QByteArray& text)
{
    static const QRegularExpression hex("^[0-9a-f]{64}$");
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

} // namespace

bool ContentCatalogue::IsPlainName(const QString& name)
{
    // The first character cannot be a dot, which rules out "." and ".."; a name such as "a..b"
    // passes the pattern and fails on the second test.
    static const QRegularExpression plain(R"(^[A-Za-z0-9_][A-Za-z0-9_.\-]{0,63}$)");
    return plain.match(name).hasMatch() && !name.contains("..");
}

std::optional<ContentCatalogue> ContentCatalogue::Parse(const QByteArray& text, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<ContentCatalogue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // With exceptions switched off, broken JSON gives a value that is not an object, so the next
    // check refuses it too.
    const Json document = Json::parse(text.toStdString(), nullptr, false);
    if (!document.is_object() || !document.contains("bundles") || !document["bundles"].is_object())
        return fail("the catalogue is not an object with \"bundles\"");

    ContentCatalogue catalogue;
    for (const auto& item : document["bundles"].items()) {
        const QString label = QString::fromStdString(item.key());
        const Json& entry = item.value();
        if (!IsPlainName(label) || !entry.is_object())
            return fail("the catalogue has a malformed entry " + label);
        const auto text = [&](const char* name) {
            return entry.contains(name) && entry[name].is_string() ? QString::fromStdString(entry[name]) : QString();
        };
        ContentBundle bundle{label, text("scene"), text("file"), 0, text("sha256").toLatin1()};
        // A negative or fractional size is not unsigned and leaves 0. A size of 2^63 or more wraps
        // to a negative qint64, so the check for size <= 0 below refuses both.
        if (entry.contains("size") && entry["size"].is_number_unsigned())
            bundle.size = entry["size"].get<qint64>();
        // A scene may hold no dot at all, unlike a file, because it becomes the stem of a QML file
        // name.
        if (!IsPlainName(bundle.scene) || bundle.scene.contains('.') || !IsPlainName(bundle.file) || bundle.size <= 0
            || !IsHash(bundle.sha256))
            return fail("the catalogue's entry " + label + " lacks a scene, file, size or SHA-256");
        catalogue.bundles.push_back(std::move(bundle));
    }
    return catalogue;
}

const ContentBundle* ContentCatalogue::Find(const QString& label) const
{
    for (const ContentBundle& bundle : bundles) {
        if (bundle.label == label)
            return &bundle;
    }
    return nullptr;
}
