/*
 * Parses and prints JSON without throwing on malformed text: a failed parse comes back as null,
 * which the lookups accept like any other value.
 */
#include "engine/core/Json.h"

namespace {

// Copying and printing a document recurse, so input from outside must not choose the depth of the stack.
constexpr int kDeepestNesting = 64;

} // namespace

Json ParseJson(const QByteArray& text)
{
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Returning false drops only the value at hand and parsing goes on, so the flag is what
        // rejects the whole document.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    Json json = Json::parse(text.cbegin(), text.cend(), watchDepth, false);
    if (tooDeep || json.is_discarded())
        return nullptr;
    return json;
}

Json ParseJson(const QString& text)
{
    return ParseJson(text.toUtf8());
}

Json ParseJson(const char* text)
{
    return ParseJson(QByteArray(text));
}

QString Serialise(const Json& json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& Member(const Json& json, const QString& key)
{
    // Shared and static, so the returned reference stays valid when nothing is found.
    static const Json none;
    const auto found = json.find(key.toStdString());
    return found == json.end() ? none : *found;
}

QString TextOf(const Json& value)
{
    if (value.is_null())
        return {};
    return value.is_string() ? value.get<QString>() : Serialise(value);
}

QString TextOf(const Json& json, const QString& key)
{
    return TextOf(Member(json, key));
}
