/*
 * Turns a stroke's style into text and back. ToText writes and Parse reads the fields by position,
 * so a change of order or count must be made in both. The reading helpers return nothing instead
 * of a default, and Parse gives up the whole text when one of them fails.
 */
#include "client/content/whiteboard/LineDescriptor.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kSeparator = "][";
constexpr int kFieldCount = 10;

QString Color(QVector3D color)
{
    return "(" + DescriptorNumber(color.x()) + "@" + DescriptorNumber(color.y()) + "@" + DescriptorNumber(color.z())
           + ")";
}

std::optional<int> ReadInteger(const QString& text)
{
    // A fraction, an empty text or a value beyond the range of int gives nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString DescriptorNumber(float value)
{
    // QString::number ignores the locale; its general form switches to an exponent exactly where the wire's does.
    QString text = QString::number(double(value), 'G', 7);
    text.replace(',', 'v').replace('.', 'v');
    return text;
}

std::optional<float> ReadDescriptorNumber(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace('v', '.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Words such as "nan" and "inf" convert without an error, and 1E39 is finite as a double but
    // not as a float, so all three checks are needed.
    if (!ok || !std::isfinite(value) || !std::isfinite(float(value)))
        return std::nullopt;
    return float(value);
}

std::optional<QVector3D> ReadDescriptorColor(QString text)
{
    // The brackets go only as a pair; with a single one left, the number beside it fails to read.
    // "(1@0v5@0)" gives (1, 0.5, 0). The range is not checked here; SelfCreation clamps it.
    if (text.startsWith('(') && text.endsWith(')'))
        text = text.mid(1, text.size() - 2);
    const QStringList parts = text.split('@');
    if (parts.size() < 3)
        return std::nullopt;
    const auto r = ReadDescriptorNumber(parts[0]);
    const auto g = ReadDescriptorNumber(parts[1]);
    const auto b = ReadDescriptorNumber(parts[2]);
    if (!r || !g || !b)
        return std::nullopt;
    return QVector3D(*r, *g, *b);
}

QString LineDescriptor::ToText() const
{
    const QStringList fields = {
        DescriptorNumber(startWidth),
        DescriptorNumber(endWidth),
        name,
        Color(startColor),
        Color(endColor),
        QString::number(toolIndex),
        DescriptorNumber(thickness),
        DescriptorNumber(startAlpha),
        DescriptorNumber(endAlpha),
        QString::number(settings),
    };
    return fields.join(kSeparator);
}

std::optional<LineDescriptor> LineDescriptor::Parse(const QString& text)
{
    // Empty parts are kept so that an empty name still fills field 2 and the later fields do not
    // shift.
    const QStringList fields = text.split(kSeparator, Qt::KeepEmptyParts);
    // Fields beyond the tenth are ignored.
    if (fields.size() < kFieldCount)
        return std::nullopt;
    const auto startWidth = ReadDescriptorNumber(fields[0]);
    const auto endWidth = ReadDescriptorNumber(fields[1]);
    const auto startColor = ReadDescriptorColor(fields[3]);
    const auto endColor = ReadDescriptorColor(fields[4]);
    const auto toolIndex = ReadInteger(fields[5]);
    const auto thickness = ReadDescriptorNumber(fields[6]);
    const auto startAlpha = ReadDescriptorNumber(fields[7]);
    const auto endAlpha = ReadDescriptorNumber(fields[8]);
    const auto settings = ReadInteger(fields[9]);
    if (!startWidth || !endWidth || !startColor || !endColor || !toolIndex || !thickness || !startAlpha || !endAlpha
        || !settings)
        return std::nullopt;
    // The values are matched to the members by position, so this order must follow the struct's
    // declaration.
    return LineDescriptor{*startWidth, *endWidth,  fields[2],   *startColor, *endColor,
                          *toolIndex,  *thickness, *startAlpha, *endAlpha,   *settings};
}
