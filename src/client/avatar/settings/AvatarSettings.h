#pragma once

#include "engine/core/Json.h"

#include <QColor>

/// One visitor's look as a flat set of texts: gender, five head values, eight wearables with their colours, the
/// far-away snapshot, an optional premade avatar and an open object of extra items. It travels as one JSON object
/// whose keys are the field names, in declaration order; the order is part of the format.
///
/// A null text is unset and is written as JSON null; every reader treats it exactly as the empty text.
struct AvatarSettings {
    QString gender;
    QString headShape;
    QString browShape;
    QString eyeShape;
    QString noseShape;
    QString mouthShape;
    QString hair;
    QString beard;
    QString top;
    QString bottom;
    QString stocking;
    QString shoe;
    QString accesory;
    QString glasses;
    QString skinColor;
    QString browColor;
    QString irisColor;
    QString mouthColor;
    QString hairColor;
    QString beardColor;
    QString topColor;
    QString bottomColor;
    QString stockingColor;
    QString shoeColor;
    QString accessoryColor;
    QString glassesColor;
    QString avatarLOD;
    QString uniqueid;
    /// Written under "dynamicItems": slot names mapped to objects of texts, carried along unread.
    Json dynamicItemsJObject = Json::object();

    /// The 28 text fields with their keys, in the order of the JSON form.
    static const std::vector<std::pair<const char*, QString AvatarSettings::*>>& TextFields();

    /// Fills the record from a description; a missing key leaves its field unset. Anything but an object changes
    /// nothing.
    void Read(const Json& description);
    /// The JSON form, every key in order.
    Json ToJson() const;

    static void SaveSettings(QString& item, const QString& id) { item = id; }
    /// Sets `key` of the extra item `mainkey`, making the item when there is none.
    void AddToJArray(const QString& mainkey, const QString& key, const QString& value);
    /// Fills "lefthand" and "righthand" with random ids and colours.
    void ArrayTest();
    /// Unsets every text but the glasses, their colour and the snapshot.
    void ClearSettings();

    bool Female() const { return gender == "2"; }

    /// Six (or three, four, eight) hexadecimal digits without "#"; anything else is opaque black.
    static QColor HexToColor(const QString& colorHEX);
    /// RRGGBB in upper case; alpha is dropped.
    static QString ColorToHex(const QColor& color);
    /// A wearable's colour text: one colour, or two joined by "/" when the text is longer than six characters.
    static std::pair<QColor, std::optional<QColor>> WearableColors(const QString& text);
};
