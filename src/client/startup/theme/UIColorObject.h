#pragma once

#include <QColor>
#include <QtQml/qqml.h>

/// The three colours with which a world restyles the interface.
struct UIColor {
    QColor color{"#6C5CE7"};
    /// Frames and selection.
    QColor outlineColor{"#3DDBC0"};
    /// Hovering.
    QColor highlightColor{"#8B7DF5"};
};

/// The shared interface colours. A widget reads them as it is created, so a change reaches only later widgets.
struct UIColorObject {
    static UIColorObject& Shared();

    UIColor color;
};

/// The shared colours as QML sees them. Like a widget, a binding reads them once.
class WorldColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor color READ Main CONSTANT)
    Q_PROPERTY(QColor outlineColor READ Outline CONSTANT)
    Q_PROPERTY(QColor highlightColor READ Highlight CONSTANT)

public:
    QColor Main() const { return UIColorObject::Shared().color.color; }
    QColor Outline() const { return UIColorObject::Shared().color.outlineColor; }
    QColor Highlight() const { return UIColorObject::Shared().color.highlightColor; }
};
