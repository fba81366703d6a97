/*
 * Paints the whiteboard's marks through a pan and zoom view, with the finished ones kept in a
 * cached image. Add, Remove, Changed and SetView only note what is out of date and ask for an
 * update; paint then rebuilds the cache, or paints waiting marks over it, and draws live marks
 * last. Render draws the board into a separate image at a view of its own and leaves the cache
 * alone.
 */
#include "client/content/whiteboard/BoardSurface.h"

#include "engine/render/Screen.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QQuickWindow>

BoardSurface::BoardSurface()
{
    setAntialiasing(true);
    setOpaquePainting(true);
    setFillColor(ground);
    connect(this, &QQuickItem::widthChanged, this, [this] { cacheStale = true; });
    connect(this, &QQuickItem::heightChanged, this, [this] { cacheStale = true; });
}

// The surface stores the bare pointer and never deletes it, so a mark must be removed before it is
// destroyed.
void BoardSurface::Add(BoardMark* mark)
{
    marks.push_back(mark);
    Changed(mark);
}

bool BoardSurface::OnTop(const BoardMark* mark) const
{
    // Walks from the newest mark down. With A cached, B new and C cached after it, C is met first
    // and B needs a full redraw; if C is not cached either, B may go on top. Shape parts never
    // may, as they belong under the rest.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
        if (*it == mark)
            return !mark->IsShapePart();
        if ((*it)->cached)
            return false;
    }
    return false;
}

void BoardSurface::Remove(BoardMark* mark)
{
    // Both lists must forget the mark, or the next paint would follow a dangling pointer. Pixels
    // already in the cache cannot be lifted out, so a cached mark forces a redraw.
    std::erase(marks, mark);
    std::erase(pendingOnTop, mark);
    if (mark->cached)
        cacheStale = true;
    mark->cached = false;
    update();
    // The cached picture is drawn only while the board is open, so a closed board cannot tell what it held.
    if (!mark->IsLive())
        emit drawingChanged();
}

void BoardSurface::Changed(const BoardMark* mark)
{
    // Only a mark that the cached picture holds, or should hold, makes it stale: a stroke being drawn, or one that
    // has not received its points yet, costs nothing.
    if (mark->cached || (!mark->IsLive() && mark->MarkShown())) {
        // A new mark above everything cached is painted over the picture instead of redrawing it all.
        if (!cacheStale && !mark->cached && OnTop(mark)) {
            if (std::find(pendingOnTop.begin(), pendingOnTop.end(), mark) == pendingOnTop.end())
                pendingOnTop.push_back(mark);
        } else {
            cacheStale = true;
        }
    }
    update();
    if (!mark->IsLive())
        emit drawingChanged();
}

void BoardSurface::SetView(QVector2D nextCenter, float nextSize)
{
    // The drag and zoom components call this every frame; without this test an unmoved view would
    // rebuild the cache each time.
    if (nextCenter == center && nextSize == orthographicSize)
        return;
    center = nextCenter;
    orthographicSize = nextSize;
    cacheStale = true;
    update();
}

float BoardSurface::Aspect() const
{
    return height() > 0 ? float(width() / height()) : 1.0f;
}

QVector2D BoardSurface::ToBoard(QVector2D screen) const
{
    // The item's own pixels, from its top left.
    const QPointF local = mapFromScene(Screen::ToWindow(screen));
    const float half = float(height()) / 2;
    if (half <= 0)
        return center;
    // Board units per item pixel. At a height of 800 and a size of 5 this is 5 / 400 = 0.0125, so
    // a point 200 pixels right of the middle and 100 below it lies 2.5 units right of the centre
    // and 1.25 below.
    const float unit = orthographicSize / half;
    return {center.x() + float(local.x() - width() / 2) * unit, center.y() - float(local.y() - height() / 2) * unit};
}

bool BoardSurface::Contains(QVector2D screen) const
{
    return isVisible() && contains(mapFromScene(Screen::ToWindow(screen)));
}

void BoardSurface::PaintView(QPainter& painter, QSizeF size, QVector2D viewCenter, float viewSize, bool liveToo) const
{
    painter.fillRect(QRectF(QPointF(), size), ground);
    painter.save();
    // Pixels per board unit: 1000 pixels of height at a view size of 5 give 100. The view size
    // must not be zero. The negative vertical scale below turns the board's Y up.
    const qreal scale = size.height() / (2 * viewSize);
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, -scale);
    painter.translate(-viewCenter.x(), -viewCenter.y());
    painter.setRenderHint(QPainter::Antialiasing);
    // Two passes over the marks: shape parts first, then everything else, each in the order of
    // adding.
    for (const bool parts : {true, false})
        for (const BoardMark* mark : marks)
            if (mark->IsShapePart() == parts && mark->MarkShown() && (liveToo || !mark->IsLive())) {
                mark->PaintMark(painter);
                // Without live marks this is the cache being built, so the marks record that they
                // are in it. Render passes true and must leave the flags as they are.
                if (!liveToo)
                    mark->cached = true;
            }
    painter.restore();
}

void BoardSurface::paint(QPainter* painter)
{
    // The cache is kept in device pixels, so that it stays sharp on a scaled display. A changed
    // pixel ratio shows up as a different size below and causes a rebuild.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (QSizeF(width(), height()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    if (cacheStale || cache.size() != pixels) {
        QElapsedTimer timer;
        timer.start();
        // Cleared for every mark first, as one that is now hidden is skipped by PaintView and
        // would keep an old flag.
        for (const BoardMark* mark : marks)
            mark->cached = false;
        cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        QPainter cachePainter(&cache);
        PaintView(cachePainter, QSizeF(pixels), center, orthographicSize, false);
        cacheStale = false;
        // The rebuild has already drawn the waiting marks; painting them again would darken
        // translucent ones.
        pendingOnTop.clear();
        ++cacheRebuilds;
        cacheMilliseconds += double(timer.nsecsElapsed()) / 1e6;
    }
    if (!pendingOnTop.empty()) {
        // In the order of the marks, so that the picture is what a full redraw would give.
        std::vector<const BoardMark*> ordered;
        for (const BoardMark* mark : marks)
            if (std::find(pendingOnTop.begin(), pendingOnTop.end(), mark) != pendingOnTop.end())
                ordered.push_back(mark);
        pendingOnTop.clear();
        QPainter over(&cache);
        // This has to be the same transform as in PaintView, or the added marks would not line up
        // with the cached ones.
        const qreal scale = cache.height() / (2 * orthographicSize);
        over.translate(cache.width() / 2.0, cache.height() / 2.0);
        over.scale(scale, -scale);
        over.translate(-center.x(), -center.y());
        over.setRenderHint(QPainter::Antialiasing);
        // A mark may have been hidden since it was queued, so its state is checked again here.
        for (const BoardMark* mark : ordered)
            if (mark->MarkShown() && !mark->IsLive()) {
                mark->PaintMark(over);
                mark->cached = true;
            }
    }
    painter->drawImage(QRectF(0, 0, width(), height()), cache);
    painter->save();
    const qreal scale = height() / (2 * orthographicSize);
    painter->translate(width() / 2, height() / 2);
    painter->scale(scale, -scale);
    painter->translate(-center.x(), -center.y());
    painter->setRenderHint(QPainter::Antialiasing);
    // On screen live marks lie above all finished ones, while Render paints them at their place in
    // the order.
    for (const BoardMark* mark : marks)
        if (mark->IsLive() && mark->MarkShown())
            mark->PaintMark(*painter);
    painter->restore();
}

QImage BoardSurface::Render(int pixelWidth, QVector2D viewCenter, float viewSize) const
{
    // The height follows the item's shape: for an item of 1000 by 500, a width of 800 gives 400.
    return Render(QSize(pixelWidth, int(pixelWidth / Aspect())), viewCenter, viewSize);
}

QImage BoardSurface::Render(QSize pixels, QVector2D viewCenter, float viewSize) const
{
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintView(painter, QSizeF(image.size()), viewCenter, viewSize, true);
    return image;
}
