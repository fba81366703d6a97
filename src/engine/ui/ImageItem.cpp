/*
 * Draws a QImage as one textured node of Qt's scene graph. SetImage only stores the pixels and
 * asks for a repaint; updatePaintNode uploads them once and refits the rectangle at each call.
 */
#include "engine/ui/ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

ImageItem::ImageItem()
{
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void ImageItem::SetImage(const QVariant& next)
{
    image = next.value<QImage>();
    uploaded = false;
    update();
    emit imageChanged();
}

QSGNode* ImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image.isNull()) {
        // Qt leaves deleting the old node to this method when it returns another or none.
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // A new node has no texture even if the image was uploaded before, hence the second test.
    if (!std::exchange(uploaded, true) || !old) {
        // Owning the texture makes the node delete it when a new one arrives or the node goes.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    // With keepAspect, a 200 × 100 image in a 100 × 100 item becomes 100 × 50 and is centred, 25
    // units from the top.
    QRectF area({}, keepAspect ? QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio) : size());
    area.moveCenter(boundingRect().center());
    node->setRect(area);
    return node;
}
