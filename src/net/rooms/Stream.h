#pragma once

#include "net/rooms/wire/Value.h"

#include <stdexcept>

/// What the observed components of a network view write on the view's controller, in one fixed order. Only the
/// values that differ from the last ones sent go on the wire.
class StreamWriter {
public:
    void Send(Value value) { values.push_back(std::move(value)); }

    ValueList values;
};

/// The latest value of every position of a view's stream, read back in the order it was written. Positions that
/// never arrived read as null. A value of another type than the reader asks for ends the reading component's step.
class StreamReader {
public:
    struct TypeError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    StreamReader(const ValueList& values, double sentAt) : values(values), sentAt(sentAt) { }

    const Value& Next();
    bool ReceiveBool();
    int ReceiveInt();
    quint8 ReceiveByte();
    float ReceiveFloat();
    /// A null text reads as a null `QString`.
    QString ReceiveText();
    QVector3D ReceiveVector();
    QQuaternion ReceiveRotation();
    std::vector<float> ReceiveFloats();

    /// The writer's game time when it wrote the newest of these values.
    double SentAt() const { return sentAt; }
    int Position() const { return at; }

private:
    template <class T>
    T Expect(const char* wanted);

    const ValueList& values;
    double sentAt = 0;
    int at = 0;
};
