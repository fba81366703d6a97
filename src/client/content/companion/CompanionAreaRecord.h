#pragma once

#include "engine/core/Json.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

/// What the companion service says of one named scene object (an area): its type codes, its pictures and videos in
/// both languages, its colours, visibility and link. Every member is kept as the text of its JSON value, and the
/// text "null" means unset wherever a member is tested.
struct CompanionAreaRecord {
    /// The member names, in the order in which a record is read.
    static const std::array<const char*, 22> kMembers;

    /// Null when `value` is not an object or lacks one of the members.
    static std::optional<CompanionAreaRecord> Read(const Json& value);

    /// The text of a member; empty for a name that is not one.
    const QString& Get(const QString& member) const;

    /// The codes of "appliedAreaTypes", split at every "," and not trimmed, so " 12" matches nothing.
    QStringList Codes() const { return Get("appliedAreaTypes").split(','); }

    /// The image or video member of a language: the English one for anything but Turkish.
    static QString ImageMember(bool turkish) { return turkish ? "appliedAreaFileImgTR" : "appliedAreaFileImgENG"; }
    static QString VideoMember(bool turkish) { return turkish ? "appliedAreaFileVideoTR" : "appliedAreaFileVideoENG"; }

    std::map<QString, QString> members;
};

/// The text "null", which the service writes for an unset member.
inline bool IsUnset(const QString& text)
{
    return text == "null";
}

/// A material or interface colour written "RGBA(r, g, b, a)" with "." decimals; null when it cannot be read.
std::optional<QColor> ReadColorText(const QString& text);

/// A colour of HTML notation, "#" and three, four, six or eight hexadecimal digits (the last one or two are the
/// opacity); null when it cannot be read.
std::optional<QColor> ReadHtmlColor(const QString& text);

/// "true" or "false" in any case, with blanks around allowed; null for anything else.
std::optional<bool> ReadTruth(const QString& text);

/// The change counter of a check reply: the text before the first "#", without double quotes, trimmed, as a signed
/// 32-bit decimal number.
std::optional<qint32> ReadChangeCounter(const QString& reply);

/// The names of a load reply that belong to the scene, not to an area.
bool IsSceneLevelMember(const QString& name);

/// The link that a download step fetches, so that no cache answers: "?key=" and `number` after a picture's link,
/// "?key" and the number after a video's, appended as they are even to a link that has a query.
QString CacheBusted(const QString& link, bool video, int number);
