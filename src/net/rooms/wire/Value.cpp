/*
 * Converts protocol values to the variants that Qt's meta-object types describe and back, prints
 * them for logs, and merges property changes. Outward, `VariantOf` checks a value against the
 * wanted type by way of `CarrierOf`, then `GenericVariant` and its helpers recurse through nested
 * lists and maps. Inward, `ValueOf` walks a variant the same way and picks its case from the same
 * `CarrierOf` table. A type that does not match is reported as nullopt, not converted to a near
 * one.
 */
#include "net/rooms/wire/Value.h"

#include <algorithm>

#include <QStringList>

namespace {

// Joins several lambdas into one visitor. Overload resolution prefers an exact non-template
// parameter, so a catch-all `const auto&` gets just the alternatives that no other lambda names.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

template <class T>
QString Numbers(const std::vector<T>& numbers)
{
    QStringList parts;
    for (const T number : numbers)
        parts.append(QString::number(number));
    return "[" + parts.join(", ") + "]";
}

// Declared ahead because it and the two helpers below call each other, once per level of nesting.
QVariant GenericVariant(const Value& value);

QVariantList VariantList(const ValueList& list)
{
    QVariantList variants;
    for (const Value& element : list)
        variants.append(GenericVariant(element));
    return variants;
}

// A `QVariantMap` has text keys only, so a single key of another type, null included, gives up the
// whole map. The result is sorted by key, and of two equal keys the later entry wins: wire order
// and duplicates do not survive.
std::optional<QVariantMap> VariantMap(const ValueMap& map)
{
    QVariantMap variants;
    for (const auto& [key, element] : map) {
        const QString* text = key.As<QString>();
        if (!text)
            return std::nullopt;
        variants.insert(*text, GenericVariant(element));
    }
    return variants;
}

// Has no way to report failure: a map that `VariantMap` gives up becomes an invalid variant, just
// as null does. Such a map inside a list thus turns into one invalid element, and the rest of the
// list stays.
QVariant GenericVariant(const Value& value)
{
    return std::visit(Overloaded{
                          [](std::monostate) { return QVariant(); },
                          [](const ValueList& list) { return QVariant(VariantList(list)); },
                          [](const ValueMap& map) {
                              const std::optional<QVariantMap> variants = VariantMap(map);
                              return variants ? QVariant(*variants) : QVariant();
                          },
                          [](const std::vector<float>& numbers) {
                              // A `QList` and not the vector itself, since `CarrierOf` pairs the
                              // array types with `QList<float>` and `QList<int>`, and the variant
                              // has to hold exactly that type.
                              return QVariant::fromValue(QList<float>(numbers.begin(), numbers.end()));
                          },
                          [](const std::vector<qint32>& numbers) {
                              return QVariant::fromValue(QList<int>(numbers.begin(), numbers.end()));
                          },
                          [](const auto& plain) { return QVariant::fromValue(plain); },
                      },
                      value.data);
}

} // namespace

Value::Value(const QString& v)
{
    // A null text leaves `data` on its first alternative, which is null; an empty but non-null
    // text is stored as text.
    if (!v.isNull())
        data = v;
}

std::optional<QString> Value::Text() const
{
    if (IsNull())
        return QString();
    if (const QString* text = As<QString>())
        return *text;
    return std::nullopt;
}

// Searches in map order, so the first of several equal keys is found. The pointer leads into this
// value and holds only until the map is changed or destroyed.
const Value* Value::Find(const QString& key) const
{
    if (const ValueMap* map = As<ValueMap>()) {
        for (const auto& [name, element] : *map) {
            if (const QString* text = name.As<QString>(); text && *text == key)
                return &element;
        }
    }
    return nullptr;
}

// Suffixes mark byte, long and float: 7 prints as `7b`, `7L` and `7f`, while an int and a double
// both print as plain `7`. Texts are quoted but not escaped, so the output is not meant to be
// parsed back.
QString Value::Describe() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return QString("null"); },
            [](bool v) { return QString(v ? "true" : "false"); },
            [](quint8 v) { return QString::number(v) + "b"; },
            [](qint32 v) { return QString::number(v); },
            [](qint64 v) { return QString::number(v) + "L"; },
            [](float v) { return QString::number(v) + "f"; },
            [](double v) { return QString::number(v); },
            [](const QString& v) { return '"' + v + '"'; },
            [](const QByteArray& v) { return QString("<%1 bytes>").arg(v.size()); },
            [](const std::vector<float>& v) { return Numbers(v); },
            [](const std::vector<qint32>& v) { return Numbers(v); },
            [](const ValueList& v) {
                QStringList parts;
                for (const Value& element : v)
                    parts.append(element.Describe());
                return "(" + parts.join(", ") + ")";
            },
            [](const ValueMap& v) {
                QStringList parts;
                for (const auto& [key, element] : v)
                    parts.append(key.Describe() + ": " + element.Describe());
                return "{" + parts.join(", ") + "}";
            },
            [](QVector3D v) { return QString("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); },
            [](QQuaternion v) { return QString("(%1, %2, %3, %4)").arg(v.scalar()).arg(v.x()).arg(v.y()).arg(v.z()); },
        },
        data);
}

QString TypeName(Value::Type type)
{
    // Indexed by the number of the type, so the names must stay in the order of `Value::Type`, and
    // a new type needs its name at the same place.
    static const char* const names[Value::kTypeCount] = {
        "null",  "bool",        "byte",      "int",  "long", "float",  "double",   "text",
        "bytes", "float array", "int array", "list", "map",  "vector", "rotation",
    };
    return names[int(type)];
}

std::optional<Value::Type> CarrierOf(QMetaType type)
{
    using T = Value::Type;
    // Matched by exact meta type. `QVariant` itself has no row, which is why `VariantOf` deals
    // with it before asking here.
    const struct {
        QMetaType meta;
        T carrier;
    } carriers[] = {
        {QMetaType::fromType<bool>(), T::Bool},
        {QMetaType::fromType<quint8>(), T::Byte},
        {QMetaType::fromType<qint32>(), T::Int},
        {QMetaType::fromType<qint64>(), T::Long},
        {QMetaType::fromType<float>(), T::Float},
        {QMetaType::fromType<double>(), T::Double},
        {QMetaType::fromType<QString>(), T::Text},
        {QMetaType::fromType<QByteArray>(), T::Bytes},
        {QMetaType::fromType<QList<float>>(), T::FloatArray},
        {QMetaType::fromType<QList<int>>(), T::IntArray},
        {QMetaType::fromType<QVariantList>(), T::List},
        {QMetaType::fromType<QVariantMap>(), T::Map},
        {QMetaType::fromType<QVector3D>(), T::Vector3},
        {QMetaType::fromType<QQuaternion>(), T::Quaternion},
    };
    for (const auto& [meta, carrier] : carriers) {
        if (meta == type)
            return carrier;
    }
    return std::nullopt;
}

std::optional<QVariant> VariantOf(const Value& value, QMetaType type)
{
    if (type == QMetaType::fromType<QVariant>())
        return GenericVariant(value);
    const std::optional<Value::Type> carrier = CarrierOf(type);
    if (!carrier)
        return std::nullopt;
    // Has to come before the kind check, where a null would fail against `Text`.
    if (*carrier == Value::Type::Text && value.IsNull())
        return QVariant(QString());
    // Numbers are not widened: an int value for a `qint64` parameter has kind `Int` against
    // carrier `Long` and gives nullopt.
    if (value.Kind() != *carrier)
        return std::nullopt;
    // Calls `VariantMap` directly so that a non-text key gives nullopt; through `GenericVariant`
    // it would pass as an invalid variant. Maps nested deeper still take that path.
    if (const ValueMap* map = value.As<ValueMap>()) {
        const std::optional<QVariantMap> variants = VariantMap(*map);
        return variants ? std::optional<QVariant>(*variants) : std::nullopt;
    }
    return GenericVariant(value);
}

std::optional<Value> ValueOf(const QVariant& variant)
{
    if (!variant.isValid())
        return Value();
    const QMetaType type = variant.metaType();
    if (type == QMetaType::fromType<QVariantList>()) {
        ValueList list;
        for (const QVariant& element : variant.toList()) {
            std::optional<Value> converted = ValueOf(element);
            // One element that cannot be carried fails the whole list, and through the recursion
            // everything around it.
            if (!converted)
                return std::nullopt;
            list.push_back(std::move(*converted));
        }
        return Value(std::move(list));
    }
    if (type == QMetaType::fromType<QVariantMap>()) {
        ValueMap map;
        // Kept in a local because `toMap` returns a new map each time, and both iterators must
        // come from the same one.
        const QVariantMap variants = variant.toMap();
        for (auto entry = variants.begin(); entry != variants.end(); ++entry) {
            std::optional<Value> converted = ValueOf(entry.value());
            if (!converted)
                return std::nullopt;
            map.emplace_back(Value(entry.key()), std::move(*converted));
        }
        return Value(std::move(map));
    }
    // The table never yields `Null`, so it can stand for "no carrier" and fall to the default.
    // Lists and maps have already returned above.
    switch (CarrierOf(type).value_or(Value::Type::Null)) {
    case Value::Type::Bool: return Value(variant.toBool());
    case Value::Type::Byte: return Value(variant.value<quint8>());
    case Value::Type::Int: return Value(variant.value<qint32>());
    case Value::Type::Long: return Value(variant.value<qint64>());
    case Value::Type::Float: return Value(variant.value<float>());
    case Value::Type::Double: return Value(variant.toDouble());
    case Value::Type::Text: return Value(variant.toString());
    case Value::Type::Bytes: return Value(variant.toByteArray());
    case Value::Type::FloatArray: {
        const QList<float> numbers = variant.value<QList<float>>();
        return Value(std::vector<float>(numbers.begin(), numbers.end()));
    }
    case Value::Type::IntArray: {
        const QList<int> numbers = variant.value<QList<int>>();
        return Value(std::vector<qint32>(numbers.begin(), numbers.end()));
    }
    case Value::Type::Vector3: return Value(variant.value<QVector3D>());
    case Value::Type::Quaternion: return Value(variant.value<QQuaternion>());
    default: return std::nullopt;
    }
}

// Applies the changes one after another, so a later change to the same key wins. With a=1, b=2 and
// the changes a=null, c=3, b=4 the result is b=4, c=3. The two maps must be different objects,
// since erasing or appending would upset the loop over `changes`.
void MergeProperties(ValueMap& properties, const ValueMap& changes)
{
    for (const auto& [key, value] : changes) {
        // Searched anew for each change, as an erase or append invalidates earlier iterators. Keys
        // are equal only when type and content both match: byte 1 and int 1 are two keys.
        const auto found = std::ranges::find(properties, key, &std::pair<Value, Value>::first);
        if (value.IsNull()) {
            if (found != properties.end())
                properties.erase(found);
        } else if (found != properties.end()) {
            found->second = value;
        } else {
            properties.emplace_back(key, value);
        }
    }
}
