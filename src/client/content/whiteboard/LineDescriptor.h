#pragma once

#include <QString>
#include <QVector3D>

#include <optional>

/// The text form of one whiteboard stroke's style, which travels in the stroke's stream beside its points. Ten fields
/// joined by "][": start and end width, the stroke's name, start and end colour as "(r@g@b)", the tool's index, the
/// thickness, start and end alpha, and the stroke-shape setting. Every decimal mark is written "v", whatever the
/// device's language, so that 0.3 reads 0v3 on every client.
struct LineDescriptor {
    float startWidth = 0;
    float endWidth = 0;
    QString name;
    QVector3D startColor;
    QVector3D endColor;
    int toolIndex = 0;
    float thickness = 0;
    float startAlpha = 1;
    float endAlpha = 1;
    int settings = 0;

    QString ToText() const;
    /// Nothing for a text with too few fields, a number that does not read, or one that is not finite.
    static std::optional<LineDescriptor> Parse(const QString& text);
};

/// A float as the descriptor writes it: at most seven significant digits, fixed-point unless it is below 0.0001 or
/// of ten million and more, with "v" for the decimal mark.
QString DescriptorNumber(float value);
/// Reads a number written with "v" (or ".") as its decimal mark; nothing when it does not read or is not finite.
std::optional<float> ReadDescriptorNumber(const QString& text);
/// Reads a colour field, "(r@g@b)" or "r@g@b".
std::optional<QVector3D> ReadDescriptorColor(QString text);
