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

/// The shared interface colours. A component that styles a widget reads them as it is created; QML bindings follow
/// every change.
class UIColorObject : public QObject {
    Q_OBJECT

public:
    static UIColorObject& Shared();

    /// Replaces the three colours and tells every binding.
    void Write(const UIColor& colors);

    UIColor color;

signals:
    void changed();
};

/// The shared colours as QML sees them.
class WorldColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor color READ Main NOTIFY changed)
    Q_PROPERTY(QColor outlineColor READ Outline NOTIFY changed)
    Q_PROPERTY(QColor highlightColor READ Highlight NOTIFY changed)

public:
    WorldColors() { connect(&UIColorObject::Shared(), &UIColorObject::changed, this, &WorldColors::changed); }

    QColor Main() const { return UIColorObject::Shared().color.color; }
    QColor Outline() const { return UIColorObject::Shared().color.outlineColor; }
    QColor Highlight() const { return UIColorObject::Shared().color.highlightColor; }

signals:
    void changed();
};
