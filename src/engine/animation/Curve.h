#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

/// A curve authored in a scene or template: keys of (x, y), in rising x, joined by straight lines. Before the first
/// key it holds the first key's y, after the last the last key's. A curve without keys is 0 everywhere.
class Curve : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> keys MEMBER keys)

public:
    QList<QPointF> keys;

    Q_INVOKABLE double Evaluate(double x) const;
    double operator()(double x) const { return Evaluate(x); }
};
