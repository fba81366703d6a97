#pragma once

#include <QByteArray>
#include <QQuaternion>
#include <QString>
#include <QVariant>
#include <QVector3D>

#include <optional>
#include <variant>
#include <vector>

struct Value;
using ValueList = std::vector<Value>;
/// Keys keep their order; a key may be of any type, as an event's table may be.
using ValueMap = std::vector<std::pair<Value, Value>>;

/// One value of the room protocol: what streams, remote calls, events and properties carry. Null is a value of its
/// own, so a null text and an empty one stay apart on the wire.
struct Value {
    enum class Type : quint8 {
        Null,
        Bool,
        Byte,
        Int,
        Long,
        Float,
        Double,
        Text,
        Bytes,
        FloatArray,
        IntArray,
        List,
        Map,
        Vector3,
        Quaternion,
    };
    static constexpr int kTypeCount = int(Type::Quaternion) + 1;

    using Data = std::variant<std::monostate, bool, quint8, qint32, qint64, float, double, QString, QByteArray,
                              std::vector<float>, std::vector<qint32>, ValueList, ValueMap, QVector3D, QQuaternion>;

    Value() = default;
    Value(bool v) : data(v) { }
    Value(quint8 v) : data(v) { }
    Value(qint32 v) : data(v) { }
    Value(qint64 v) : data(v) { }
    Value(float v) : data(v) { }
    Value(double v) : data(v) { }
    /// A null `QString` becomes a null value.
    Value(const QString& v);
    Value(const char* v) : data(QString::fromUtf8(v)) { }
    Value(QByteArray v) : data(std::move(v)) { }
    Value(std::vector<float> v) : data(std::move(v)) { }
    Value(std::vector<qint32> v) : data(std::move(v)) { }
    Value(ValueList v) : data(std::move(v)) { }
    Value(ValueMap v) : data(std::move(v)) { }
    Value(QVector3D v) : data(v) { }
    Value(QQuaternion v) : data(v) { }

    Type Kind() const { return Type(data.index()); }
    bool IsNull() const { return Kind() == Type::Null; }
    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(data);
    }
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&data);
    }

    /// The text of a text value, a null `QString` for null, and nullopt for anything else.
    std::optional<QString> Text() const;

    /// The entry of a map whose key is this text, or null.
    const Value* Find(const QString& key) const;

    bool operator==(const Value& other) const { return data == other.data; }

    /// For log lines.
    QString Describe() const;

    Data data;
};

/// The name of a type as log lines and refusals give it: "int", "text" and so on.
QString TypeName(Value::Type type);

/// Converts to and from the types of `Q_INVOKABLE` parameters. `From` gives nullopt when `value` is not exactly of
/// `type` (a null is accepted for a text); `To` gives an invalid variant for a type the protocol cannot carry.
std::optional<QVariant> VariantOf(const Value& value, QMetaType type);
std::optional<Value> ValueOf(const QVariant& variant);
/// The protocol type that carries parameters of `type`; nullopt when none does.
std::optional<Value::Type> CarrierOf(QMetaType type);

/// Applies property changes as both ends of the protocol do: a null removes its key, anything else sets it, and a new
/// key goes at the end.
void MergeProperties(ValueMap& properties, const ValueMap& changes);
