#include "client/content/companion/CompanionAreaRecord.h"

const std::array<const char*, 22> CompanionAreaRecord::kMembers = {
    "appliedAreaTypes",
    "appliedAreaType",
    "appliedAreaVisibility",
    "appliedAreaLink",
    "appliedAreaFileVideoTR",
    "appliedAreaFileVideoENG",
    "appliedAreaFileImgTR",
    "appliedAreaFileImgENG",
    "appliedAreaUIColor",
    "appliedAreaMainColor",
    "appliedAreaColor2",
    "appliedAreaColor3",
    "appliedIsSharedMaterial",
    "appliedAreaResFileImgTR",
    "appliedAreaResFileImgENG",
    "appliedAreaResFileVideoTR",
    "appliedAreaResFileVideoENG",
    "appliedAreaSizeFileImgTR",
    "appliedAreaSizeFileImgENG",
    "appliedAreaSizeFileVideoTR",
    "appliedAreaSizeFileVideoENG",
    "appliedAreaIsEmissionActive",
};

std::optional<CompanionAreaRecord> CompanionAreaRecord::Read(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    CompanionAreaRecord record;
    for (const char* member : kMembers) {
        const auto found = value.find(member);
        if (found == value.end())
            return std::nullopt;
        record.members[member] = TextOf(*found);
    }
    return record;
}

const QString& CompanionAreaRecord::Get(const QString& member) const
{
    static const QString none;
    const auto found = members.find(member);
    return found == members.end() ? none : found->second;
}

std::optional<QColor> ReadColorText(const QString& text)
{
    if (text.size() < 6)
        return std::nullopt;
    const QStringList pieces = text.mid(5, text.size() - 6).split(", ");
    if (pieces.size() < 4)
        return std::nullopt;
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // QString::toFloat reads "." decimals whatever the locale.
        channels[i] = pieces[i].toFloat(&ok);
        if (!ok)
            return std::nullopt;
    }
    QColor color;
    color.setRgbF(channels[0], channels[1], channels[2], channels[3]);
    return color;
}

std::optional<QColor> ReadHtmlColor(const QString& text)
{
    if (!text.startsWith('#'))
        return std::nullopt;
    const QString digits = text.mid(1);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok || digits.contains('+') || digits.contains('-'))
        return std::nullopt;
    const auto nibble = [&](int index) { return int((value >> (4 * (digits.size() - 1 - index))) & 0xF) * 17; };
    const auto byte = [&](int index) { return int((value >> (8 * (digits.size() / 2 - 1 - index))) & 0xFF); };
    switch (digits.size()) {
    case 3: return QColor(nibble(0), nibble(1), nibble(2));
    case 4: return QColor(nibble(0), nibble(1), nibble(2), nibble(3));
    case 6: return QColor(byte(0), byte(1), byte(2));
    case 8: return QColor(byte(0), byte(1), byte(2), byte(3));
    default: return std::nullopt;
    }
}

std::optional<bool> ReadTruth(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

std::optional<qint32> ReadChangeCounter(const QString& reply)
{
    QString counter = reply.section('#', 0, 0);
    counter.replace('"', ' ');
    bool ok = false;
    const int value = counter.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

bool IsSceneLevelMember(const QString& name)
{
    static const QStringList scene = {"scenePermittedImageTypes", "scenePermittedVideoTypes", "sceneMaxImageSize",
                                      "sceneMaxVideoSize", "sceneChangesInt"};
    return scene.contains(name);
}

QString CacheBusted(const QString& link, bool video, int number)
{
    return link + (video ? "?key" : "?key=") + QString::number(number);
}
