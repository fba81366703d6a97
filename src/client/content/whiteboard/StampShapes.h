#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QString>

/// The board's stamp pictures, drawn from code: each is a path one unit across, centred on the origin, Y up.
namespace StampShapes {
QPainterPath Path(const QString& name);
}

/// A stamp picture on a button.
class StampIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shape MEMBER shape NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    StampIcon();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString shape;
    QColor color = Qt::black;
};
