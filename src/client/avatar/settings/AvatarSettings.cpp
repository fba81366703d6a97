/*
 * Holds an avatar's description as text fields and converts it to and from JSON, with helpers for
 * the colours written in those fields. Read, ToJson and ClearSettings all walk the one table in
 * TextFields, so a field added there is read, written and cleared without further code. The
 * dynamic items are kept apart as a JSON object of their own.
 */
#include "client/avatar/settings/AvatarSettings.h"

#include "engine/core/Random.h"

#include <QRegularExpression>

const std::vector<std::pair<const char*, QString AvatarSettings::*>>& AvatarSettings::TextFields()
{
    using S = AvatarSettings;
    // The keys are the names used in the JSON, so a changed spelling here would no longer find the
    // values of descriptions already saved.
    static const std::vector<std::pair<const char*, QString S::*>> fields = {
        {"gender", &S::gender},
        {"headShape", &S::headShape},
        {"browShape", &S::browShape},
        {"eyeShape", &S::eyeShape},
        {"noseShape", &S::noseShape},
        {"mouthShape", &S::mouthShape},
        {"hair", &S::hair},
        {"beard", &S::beard},
        {"top", &S::top},
        {"bottom", &S::bottom},
        {"stocking", &S::stocking},
        {"shoe", &S::shoe},
        {"accesory", &S::accesory},
        {"glasses", &S::glasses},
        {"skinColor", &S::skinColor},
        {"browColor", &S::browColor},
        {"irisColor", &S::irisColor},
        {"mouthColor", &S::mouthColor},
        {"hairColor", &S::hairColor},
        {"beardColor", &S::beardColor},
        {"topColor", &S::topColor},
        {"bottomColor", &S::bottomColor},
        {"stockingColor", &S::stockingColor},
        {"shoeColor", &S::shoeColor},
        {"accessoryColor", &S::accessoryColor},
        {"glassesColor", &S::glassesColor},
        {"avatarLOD", &S::avatarLOD},
        {"uniqueid", &S::uniqueid},
    };
    return fields;
}

void AvatarSettings::Read(const Json& description)
{
    // Anything but an object leaves the record untouched. An object replaces the whole of it: a
    // key it lacks sets its field to a null string.
    if (!description.is_object())
        return;
    for (const auto& [key, field] : TextFields()) {
        const auto found = description.find(key);
        this->*field = found == description.end() ? QString() : TextOf(*found);
    }
    const auto items = description.find("dynamicItems");
    const QString text = items == description.end() ? QString() : TextOf(*items);
    Json parsed = text.isEmpty() ? Json() : ParseJson(text);
    // Text that does not parse to an object gives an empty object, so that entries can be added
    // later.
    dynamicItemsJObject = parsed.is_object() ? std::move(parsed) : Json::object();
}

Json AvatarSettings::ToJson() const
{
    Json json = Json::object();
    for (const auto& [key, field] : TextFields()) {
        const QString& value = this->*field;
        // A null string is written as JSON null, while an empty but non-null one stays "".
        json[key] = value.isNull() ? Json() : Json(value);
    }
    json["dynamicItems"] = dynamicItemsJObject.is_object() ? dynamicItemsJObject : Json::object();
    return json;
}

void AvatarSettings::AddToJArray(const QString& mainkey, const QString& key, const QString& value)
{
    if (!dynamicItemsJObject.is_object())
        dynamicItemsJObject = Json::object();
    // The entry is taken out, changed and put back, so its other keys survive: adding "color"
    // under "lefthand" keeps the "id" set before.
    Json entry = Member(dynamicItemsJObject, mainkey);
    if (!entry.is_object())
        entry = Json::object();
    entry[key.toStdString()] = value;
    dynamicItemsJObject[mainkey.toStdString()] = entry;
}

void AvatarSettings::ArrayTest()
{
    for (const char* hand : {"lefthand", "righthand"}) {
        AddToJArray(hand, "id", QString::number(Random::Range(1000, 2000)));
        AddToJArray(hand, "color", QString::number(Random::Range(0, 999999)));
    }
}

void AvatarSettings::ClearSettings()
{
    for (const auto& [key, field] : TextFields()) {
        // The glasses, their colour and avatarLOD outlast a clear, as do the dynamic items, which
        // are not in the table.
        if (field != &AvatarSettings::glasses && field != &AvatarSettings::glassesColor
            && field != &AvatarSettings::avatarLOD)
            this->*field = QString();
    }
}

QColor AvatarSettings::HexToColor(const QString& colorHEX)
{
    static const QRegularExpression kHex("^[0-9A-Fa-f]+$");
    const int length = int(colorHEX.size());
    // Other lengths and any character that is not a hex digit, a leading # included, give opaque
    // black.
    if ((length != 3 && length != 4 && length != 6 && length != 8) || !kHex.match(colorHEX).hasMatch())
        return QColor(0, 0, 0, 255);
    // The short and long forms read RGB(A), with the alpha last.
    const auto channel = [&](int index, int width) {
        const int value = colorHEX.mid(index * width, width).toInt(nullptr, 16);
        // One digit stands for itself doubled, and 17 does that: F is 15 and gives 255, 8 gives
        // 136, so "F80" equals "FF8800".
        return width == 1 ? value * 17 : value;
    };
    const int width = length <= 4 ? 1 : 2;
    const bool alpha = length == 4 || length == 8;
    return QColor(channel(0, width), channel(1, width), channel(2, width), alpha ? channel(3, width) : 255);
}

QString AvatarSettings::ColorToHex(const QColor& color)
{
    // Each channel is padded to two digits, so 10 becomes "0A" and the text is six long. The alpha
    // is dropped.
    return QString("%1%2%3")
        .arg(color.red(), 2, 16, QChar('0'))
        .arg(color.green(), 2, 16, QChar('0'))
        .arg(color.blue(), 2, 16, QChar('0'))
        .toUpper();
}

std::pair<QColor, std::optional<QColor>> AvatarSettings::WearableColors(const QString& text)
{
    if (text.size() <= 6)
        return {HexToColor(text), std::nullopt};
    const qsizetype slash = text.indexOf('/');
    // A long text without a pair reads as one colour, which at that length is black.
    if (slash < 0)
        return {HexToColor(text), std::nullopt};
    // "FF8800/102030" has its slash at 6 and gives the two colours on either side.
    return {HexToColor(text.left(slash)), HexToColor(text.mid(slash + 1))};
}
