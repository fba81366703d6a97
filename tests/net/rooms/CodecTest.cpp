/*
 * Sends wire requests through Encode and Decode, then gives Decode damaged bytes. A whole message
 * must come back equal, while a bad one must yield no message and an error that names the cause.
 * EveryType supplies the sample for the first two tests; the third writes its bytes by hand or
 * with a Writer.
 */
#include "net/rooms/wire/Messages.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// A stream update that holds one value of every type.
Wire::Request EveryType()
{
    const ValueMap table = {{Value("line_42_1"), Value("line_42_1")}, {Value(qint32(3)), Value()}};
    Wire::Stream stream{1001, 2, 12.5, {}};
    const Value values[] = {
        Value(),
        Value(QString("")),
        Value(true),
        Value(quint8(250)),
        Value(qint32(-7)),
        Value(qint64(1) << 40),
        Value(0.3f),
        Value(1.0 / 3),
        Value("Ayşe"),
        Value(QByteArray("\0\1\2", 3)),
        Value(std::vector<float>{0.5f, -1.25f}),
        Value(std::vector<qint32>{1, 2, 3}),
        Value(ValueList{Value("a"), Value(), Value(ValueList{})}),
        Value(table),
        Value(QVector3D(1, 2, 3)),
        Value(QQuaternion(1, 0, 0.5f, 0)),
    };
    // A change's index is its place in the array, so the round trip can look up the null value at
    // 0 and the empty text at 1.
    for (const Value& value : values)
        stream.changes.emplace_back(quint16(stream.changes.size()), value);
    return stream;
}

} // namespace

TEST(Codec, CarriesEveryValueTypeAndKeepsNullApartFromEmpty)
{
    const Wire::Request sent = EveryType();
    const Wire::Decoded<Wire::Request> decoded = Wire::Decode<Wire::Request>(Wire::Encode(sent));
    ASSERT_TRUE(decoded.message) << decoded.error.toStdString();
    const auto& stream = std::get<Wire::Stream>(*decoded.message);
    EXPECT_EQ(stream.changes, std::get<Wire::Stream>(sent).changes);
    EXPECT_EQ(stream.time, 12.5);
    EXPECT_TRUE(stream.changes[0].second.IsNull());
    EXPECT_EQ(stream.changes[1].second.Text(), QString(""));
    // QString compares a null string equal to an empty one, so the line above alone would not tell
    // them apart.
    EXPECT_FALSE(stream.changes[1].second.Text()->isNull());
    // Text appears twice in the sample, hence the 1. A type added to Value but not to EveryType
    // fails here.
    EXPECT_EQ(std::size_t(Value::kTypeCount) + 1, stream.changes.size());
}

TEST(Codec, RefusesEveryTruncationOfAMessage)
{
    const QByteArray whole = Wire::Encode(EveryType());
    // Runs through every proper prefix, the empty one included, and leaves out only the whole
    // message.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const Wire::Decoded<Wire::Request> decoded = Wire::Decode<Wire::Request>(whole.first(size));
        ASSERT_FALSE(decoded.message) << "a message cut to " << size << " of " << whole.size() << " bytes was read";
        EXPECT_FALSE(decoded.error.isEmpty());
    }
}

TEST(Codec, RefusesMalformedAndOversizedInput)
{
    Wire::Writer deep;
    deep.Byte(quint8(Wire::Request(Wire::Stream{}).index()));
    deep(qint32(1), quint8(0), 0.0);
    deep.Count(1);
    deep(quint16(0));
    // Nests kMaxDepth lists of one element each, so the number inside the innermost list is what
    // goes beyond the limit.
    for (int i = 0; i < Wire::kMaxDepth; ++i) {
        deep.Byte(quint8(Value::Type::List));
        deep.Count(1);
    }
    deep(Value(qint32(1)));

    Wire::Writer longCount;
    longCount.Byte(quint8(Wire::Request(Wire::Call{}).index()));
    longCount(qint32(1));
    // Announces 2^40 elements and then ends, so the count has to be checked against the bytes that
    // remain.
    longCount.Count(quint64(1) << 40);

    const QByteArray valid = Wire::Encode(Wire::Request(Wire::Ping{1}));
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"nothing at all", QByteArray(), "ends early"},
        {"an unknown message", QByteArray(1, char(200)), "no message 200"},
        {"bytes after the end", valid + QByteArray(1, 0), "left over"},
        {"a count beyond the message", longCount.bytes, "more than"},
        {"a length of eleven bytes", QByteArray(1, char(8)) + QByteArray(4, 0) + QByteArray(11, char(0xff)),
         "ten bytes"},
        {"a flag of 2",
         QByteArray::fromHex("05") + QByteArray::fromHex("00") + QByteArray(1, 0) + QByteArray(28, 0)
             + QByteArray::fromHex("0002"),
         "neither 0 nor 1"},
        {"values nested too deep", deep.bytes, "too deep"},
        {"more than the largest message", QByteArray(Wire::kMaxMessage + 1, 0), "over the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Wire::Decoded<Wire::Request> decoded = Wire::Decode<Wire::Request>(c.bytes);
        EXPECT_FALSE(decoded.message);
        EXPECT_THAT(decoded.error.toStdString(), HasSubstr(c.error));
    }

    // A value of an unknown type inside a stream.
    Wire::Writer unknownType;
    unknownType.Byte(quint8(Wire::Request(Wire::Stream{}).index()));
    unknownType(qint32(1), quint8(0), 0.0);
    unknownType.Count(1);
    unknownType(quint16(0));
    // The type count itself serves as a type byte that names no type. No payload follows, because
    // the decoder has to refuse at this byte.
    unknownType.Byte(Value::kTypeCount);
    EXPECT_THAT(Wire::Decode<Wire::Request>(unknownType.bytes).error.toStdString(), HasSubstr("no value type"));
}
