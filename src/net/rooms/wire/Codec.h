#pragma once

#include "net/rooms/wire/Value.h"

#include <bit>
#include <cstring>
#include <stdexcept>

/// The byte form of room messages, the same at both ends: little-endian numbers, lengths and counts as unsigned
/// LEB128, texts as UTF-8 after their length, and each value after a one-byte type. Every read is checked against
/// the bytes that are left, so a short or lying message throws `WireError` instead of reading past its end.
namespace Wire {

/// A message longer than this is refused whole.
inline constexpr qsizetype kMaxMessage = 1 << 20;
/// Lists and maps inside values may nest this deep.
inline constexpr int kMaxDepth = 16;

struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    QByteArray bytes;

    void operator()(bool v) { Byte(v ? 1 : 0); }
    void operator()(quint8 v) { Byte(v); }
    void operator()(quint16 v) { Fixed(v); }
    void operator()(qint32 v) { Fixed(v); }
    void operator()(quint32 v) { Fixed(v); }
    void operator()(qint64 v) { Fixed(v); }
    void operator()(float v) { Fixed(v); }
    void operator()(double v) { Fixed(v); }
    void operator()(const QString& v);
    void operator()(const QByteArray& v);
    void operator()(QVector3D v);
    void operator()(QQuaternion v);
    void operator()(const Value& v);
    void operator()(const ValueList& v);
    void operator()(const ValueMap& v);
    template <class T>
    void operator()(const std::vector<T>& list)
    {
        Count(list.size());
        for (const T& element : list)
            (*this)(element);
    }
    template <class A, class B>
    void operator()(const std::pair<A, B>& pair)
    {
        (*this)(pair.first);
        (*this)(pair.second);
    }
    /// Message structures describe their fields once, for both directions.
    template <class Fields>
    requires requires(Fields& f, Writer& w) { f.Fields(w); }
    void operator()(const Fields& fields) { const_cast<Fields&>(fields).Fields(*this); }
    template <class First, class Second, class... Rest>
    void operator()(const First& first, const Second& second, const Rest&... rest)
    {
        (*this)(first);
        (*this)(second);
        ((*this)(rest), ...);
    }

    void Byte(quint8 v) { bytes.append(char(v)); }
    void Count(quint64 count);

private:
    template <class T>
    void Fixed(T v)
    {
        static_assert(std::endian::native == std::endian::little, "the wire form is little-endian");
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    int depth = 0;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes(bytes) { }

    void operator()(bool& v);
    void operator()(quint8& v) { v = Byte(); }
    void operator()(quint16& v) { Fixed(v); }
    void operator()(qint32& v) { Fixed(v); }
    void operator()(quint32& v) { Fixed(v); }
    void operator()(qint64& v) { Fixed(v); }
    void operator()(float& v) { Fixed(v); }
    void operator()(double& v) { Fixed(v); }
    void operator()(QString& v);
    void operator()(QByteArray& v);
    void operator()(QVector3D& v);
    void operator()(QQuaternion& v);
    void operator()(Value& v);
    void operator()(ValueList& v);
    void operator()(ValueMap& v);
    template <class T>
    void operator()(std::vector<T>& list)
    {
        const qsizetype count = Count();
        list.clear();
        list.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            (*this)(list.emplace_back());
    }
    template <class A, class B>
    void operator()(std::pair<A, B>& pair)
    {
        (*this)(pair.first);
        (*this)(pair.second);
    }
    template <class Fields>
    requires requires(Fields& f, Reader& r) { f.Fields(r); }
    void operator()(Fields& fields) { fields.Fields(*this); }
    template <class First, class Second, class... Rest>
    void operator()(First& first, Second& second, Rest&... rest)
    {
        (*this)(first);
        (*this)(second);
        ((*this)(rest), ...);
    }

    quint8 Byte();
    /// A count of elements, each at least one byte long, so it can never exceed what is left.
    qsizetype Count();
    qsizetype Left() const { return bytes.size() - at; }
    /// Throws unless every byte has been read.
    void Finish() const;

private:
    QByteArrayView Take(qsizetype size);
    template <class T>
    void Fixed(T& v)
    {
        std::memcpy(&v, Take(sizeof v).data(), sizeof v);
    }
    quint64 Unsigned();

    QByteArrayView bytes;
    qsizetype at = 0;
    int depth = 0;
};

} // namespace Wire
