#pragma once

#include <QQuickItem>
#include <QtQuick3D/private/qquick3dnode_p.h>

/// A node whose items are drawn over the whole window instead of in the world. It lets an interface sit anywhere in
/// a scene or template, be found there, and be shown, hidden and destroyed with what holds it.
///
/// Items are laid out in canvas units, which scale with the window: a canvas is 1280 × 720 in a window of that
/// shape, and never smaller than about 1120 × 540, which is what a phone gets.
class ScreenCanvas : public QQuick3DNode {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    /// Canvases of a higher order lie on top.
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder)
    /// When set, the canvas is always this many units wide.
    Q_PROPERTY(qreal referenceWidth MEMBER referenceWidth WRITE SetReferenceWidth)
    Q_PROPERTY(qreal width READ Width NOTIFY resized)
    Q_PROPERTY(qreal height READ Height NOTIFY resized)

public:
    ScreenCanvas();

    /// The parent of the canvas's items in Qt's visual tree.
    QQuickItem* Surface() const { return surface; }

    QQmlListProperty<QObject> Content();
    int SortingOrder() const { return static_cast<int>(surface->z()); }
    void SetSortingOrder(int order) { surface->setZ(order); }
    void SetReferenceWidth(qreal width);
    qreal Width() const { return surface->width(); }
    qreal Height() const { return surface->height(); }

signals:
    void resized();

private:
    void componentComplete() override;
    void Fit();

    QQuickItem* surface;
    qreal referenceWidth = 0;
};
