#pragma once

#include <QString>

#include <nlohmann/json.hpp>

/// A JSON document that keeps its keys in order. `QString` converts to and from it.
using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Json& json, QString& text) { text = QString::fromStdString(json.get<std::string>()); }
};

/// The document in `text`; null when it is not JSON or is nested unreasonably deep.
Json ParseJson(const QByteArray& text);
Json ParseJson(const QString& text);
Json ParseJson(const char* text);

/// The compact text of a document.
QString Serialise(const Json& json);

/// A member of an object; null when `json` is no object or lacks the key.
const Json& Member(const Json& json, const QString& key);

/// A value's text form: the characters of a text, the empty text for null, and the JSON text of anything else.
QString TextOf(const Json& value);

/// The text form of a member; empty when it is missing.
QString TextOf(const Json& json, const QString& key);
