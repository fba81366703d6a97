#pragma once

#include <QImage>
#include <QQuickItem>

/// Draws pixels that C++ holds, such as a download or a video frame.
class ImageItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `QImage`, which QML only knows as a variant.
    Q_PROPERTY(QVariant image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY imageChanged)
    /// Whether the picture is fitted inside the item instead of being stretched over it.
    Q_PROPERTY(bool keepAspect MEMBER keepAspect)

public:
    ImageItem();

    QVariant Image() const { return image; }
    void SetImage(const QVariant& image);
    bool Empty() const { return image.isNull(); }

signals:
    void imageChanged();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QImage image;
    bool keepAspect = true;
    bool uploaded = false;
};
