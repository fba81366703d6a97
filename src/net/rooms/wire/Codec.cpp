/*
 * Turns values into the bytes of a room message and back. Writer and Reader mirror each other: a
 * pair of operators must handle the same fields in the same order, with lengths and counts written
 * as variable-length numbers ahead of what they count. A value is a kind byte followed by its
 * payload, and lists and maps recurse through the same operators. Input that the Reader's checks
 * reject ends in a WireError.
 */
#include "net/rooms/wire/Codec.h"

#include <cstring>

namespace Wire {

namespace {

/// Keeps the nesting of values within `kMaxDepth`, on either side.
class Nesting {
public:
    explicit Nesting(int& depth) : depth(depth)
    {
        if (++depth > kMaxDepth)
            throw WireError("values nest too deep");
    }
    ~Nesting() { --depth; }

private:
    int& depth;
};

} // namespace

// Seven bits go to a byte, lowest first, with the top bit set while more follow: 300 goes out as
// 0xAC 0x02. The loop runs once even for 0, which takes one byte.
void Writer::Count(quint64 count)
{
    do {
        quint8 part = count & 0x7f;
        count >>= 7;
        Byte(count ? part | 0x80 : part);
    } while (count);
}

void Writer::operator()(const QString& v)
{
    (*this)(v.toUtf8());
}

void Writer::operator()(const QByteArray& v)
{
    Count(v.size());
    bytes.append(v);
}

void Writer::operator()(QVector3D v)
{
    (*this)(v.x(), v.y(), v.z());
}

void Writer::operator()(QQuaternion v)
{
    (*this)(v.scalar(), v.x(), v.y(), v.z());
}

void Writer::operator()(const Value& v)
{
    const Nesting nesting(depth);
    // The Reader uses this byte as the index into Value::Data, so the order of the alternatives is
    // part of the format. A null is this byte alone.
    Byte(quint8(v.Kind()));
    std::visit(
        [this](const auto& payload) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(payload)>, std::monostate>)
                (*this)(payload);
        },
        v.data);
}

void Writer::operator()(const ValueList& v)
{
    Count(v.size());
    for (const Value& element : v)
        (*this)(element);
}

void Writer::operator()(const ValueMap& v)
{
    Count(v.size());
    for (const auto& [key, element] : v) {
        (*this)(key);
        (*this)(element);
    }
}

quint8 Reader::Byte()
{
    return quint8(Take(1)[0]);
}

QByteArrayView Reader::Take(qsizetype size)
{
    if (size < 0 || size > Left())
        throw WireError(QString("the message ends early: %1 bytes wanted at byte %2 of %3")
                            .arg(size)
                            .arg(at)
                            .arg(bytes.size())
                            .toStdString());
    const QByteArrayView part = bytes.sliced(at, size);
    at += size;
    return part;
}

quint64 Reader::Unsigned()
{
    quint64 result = 0;
    // Shifts of 0 to 63 allow ten bytes; 0xAC 0x02 gives 44 + 2 * 128 = 300.
    for (int shift = 0; shift < 64; shift += 7) {
        const quint8 part = Byte();
        result |= quint64(part & 0x7f) << shift;
        if (!(part & 0x80))
            return result;
    }
    throw WireError("a length runs over ten bytes");
}

qsizetype Reader::Count()
{
    const quint64 count = Unsigned();
    // Each thing counted takes at least one byte, so a larger count cannot be true. Refusing it
    // here keeps a short message from making the lists below reserve huge amounts of memory.
    if (count > quint64(Left()))
        throw WireError(QString("a count of %1 is more than the %2 bytes left").arg(count).arg(Left()).toStdString());
    return qsizetype(count);
}

void Reader::Finish() const
{
    if (Left() != 0)
        throw WireError(QString("%1 bytes are left over").arg(Left()).toStdString());
}

void Reader::operator()(bool& v)
{
    const quint8 byte = Byte();
    if (byte > 1)
        throw WireError("a flag is neither 0 nor 1");
    v = byte;
}

void Reader::operator()(QString& v)
{
    const qsizetype size = Count();
    v = QString::fromUtf8(Take(size));
}

void Reader::operator()(QByteArray& v)
{
    const qsizetype size = Count();
    v = Take(size).toByteArray();
}

void Reader::operator()(QVector3D& v)
{
    float x, y, z;
    (*this)(x, y, z);
    v = {x, y, z};
}

void Reader::operator()(QQuaternion& v)
{
    float w, x, y, z;
    (*this)(w, x, y, z);
    v = {w, x, y, z};
}

namespace {

/// Reads the payload of the alternative `index`, so that a new type needs no new case.
template <std::size_t... Index>
void ReadPayload(Reader& reader, Value::Data& data, std::size_t index, std::index_sequence<Index...>)
{
    (
        [&] {
            if (index != Index)
                return;
            using T = std::variant_alternative_t<Index, Value::Data>;
            // Filled before it replaces the old data, so a read that throws leaves the value as it
            // was.
            T payload{};
            if constexpr (!std::is_same_v<T, std::monostate>)
                reader(payload);
            data = std::move(payload);
        }(),
        ...);
}

} // namespace

void Reader::operator()(Value& v)
{
    const Nesting nesting(depth);
    const quint8 type = Byte();
    // Without this test no alternative would match and the value would silently keep what it held.
    if (type >= Value::kTypeCount)
        throw WireError(QString("there is no value type %1").arg(type).toStdString());
    ReadPayload(*this, v.data, type, std::make_index_sequence<std::variant_size_v<Value::Data>>());
}

void Reader::operator()(ValueList& v)
{
    const qsizetype count = Count();
    v.clear();
    v.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        (*this)(v.emplace_back());
}

void Reader::operator()(ValueMap& v)
{
    const qsizetype count = Count();
    v.clear();
    v.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Pairs are appended as they come: their order is kept and a repeated key is not merged.
        auto& [key, element] = v.emplace_back();
        (*this)(key);
        (*this)(element);
    }
}

} // namespace Wire
