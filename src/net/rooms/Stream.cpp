/*
 * Reads stream values back by position; the typed reads check the value's type and throw TypeError
 * on a mismatch.
 */
#include "net/rooms/Stream.h"

// Past the end this gives null but still moves on: with two values, the third read gives null, and
// a ReceiveInt there would throw.
const Value& StreamReader::Next()
{
    static const Value null;
    const int position = at++;
    return position < int(values.size()) ? values[position] : null;
}

template <class T>
T StreamReader::Expect(const char* wanted)
{
    const Value& next = Next();
    if (const T* value = next.As<T>())
        return *value;
    // Next has already moved on, so the value that did not fit is at - 1.
    throw TypeError(
        QString("stream value %1 is %2, not %3").arg(at - 1).arg(TypeName(next.Kind()), wanted).toStdString());
}

bool StreamReader::ReceiveBool()
{
    return Expect<bool>("bool");
}

int StreamReader::ReceiveInt()
{
    return Expect<qint32>("int");
}

quint8 StreamReader::ReceiveByte()
{
    return Expect<quint8>("byte");
}

float StreamReader::ReceiveFloat()
{
    return Expect<float>("float");
}

QString StreamReader::ReceiveText()
{
    const Value& next = Next();
    if (const std::optional<QString> text = next.Text())
        return *text;
    throw TypeError(QString("stream value %1 is %2, not text").arg(at - 1).arg(TypeName(next.Kind())).toStdString());
}

QVector3D StreamReader::ReceiveVector()
{
    return Expect<QVector3D>("vector");
}

QQuaternion StreamReader::ReceiveRotation()
{
    return Expect<QQuaternion>("rotation");
}

std::vector<float> StreamReader::ReceiveFloats()
{
    return Expect<std::vector<float>>("float array");
}
