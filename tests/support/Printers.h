/*
 * Gives GoogleTest readable output for Qt types, plus two matchers. The `PrintTo` overloads are
 * found by argument-dependent lookup, so they must stay in the global namespace, where these types
 * live.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QVector3D>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QVector3D& v, std::ostream* out)
{
    *out << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
}

/* Compares straight-line distance, not each axis, and a distance equal to the tolerance still
   matches. */
MATCHER_P2(Near, point, tolerance, "")
{
    return (arg - point).length() <= tolerance;
}

MATCHER_P(Mentions, text, "")
{
    return QString(arg).contains(text);
}
