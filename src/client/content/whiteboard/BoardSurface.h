#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVector2D>

#include <vector>

class QPainter;

/// Something drawn on the board: a stroke, a stamp or a part of the board's shape. Parts lie under everything else;
/// the rest is drawn in the order it was added.
class BoardMark {
public:
    virtual ~BoardMark() = default;
    virtual void PaintMark(QPainter& painter) const = 0;
    virtual bool MarkShown() const = 0;
    virtual bool IsShapePart() const { return false; }
    /// A mark that changes every frame, such as the stroke being drawn, is painted over the cached picture of the
    /// others instead of invalidating it.
    virtual bool IsLive() const { return false; }

    /// Whether the cached picture holds this mark.
    mutable bool cached = false;
};

/// The board as the drawing camera sees it: an orthographic view of board units (Y up) centred on `center`, showing
/// `orthographicSize` units above and below it. Finished marks are kept in a cached picture, so that a board full of
/// strokes costs one copy a frame while a new one is drawn.
class BoardSurface : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor ground MEMBER ground)

public:
    BoardSurface();

    void Add(BoardMark* mark);
    void Remove(BoardMark* mark);
    /// A mark's look or visibility changed.
    void Changed(const BoardMark* mark);

    QVector2D Center() const { return center; }
    float OrthographicSize() const { return orthographicSize; }
    void SetView(QVector2D center, float orthographicSize);
    float Aspect() const;

    /// Screen pixels from the bottom left to board units, and whether that point lies on this item.
    QVector2D ToBoard(QVector2D screen) const;
    bool Contains(QVector2D screen) const;

    /// The board drawn whole at its initial view, `width` pixels wide, without the interface around it.
    QImage Render(int width, QVector2D viewCenter, float viewSize) const;
    /// The board at a view of its own, in a picture of `pixels`, with the stroke being drawn too.
    QImage Render(QSize pixels, QVector2D viewCenter, float viewSize) const;

    void paint(QPainter* painter) override;

    /// How often the cached picture was drawn again, and how long that took in all, in milliseconds.
    int cacheRebuilds = 0;
    double cacheMilliseconds = 0;

signals:
    /// A finished mark was added, changed or removed; the stroke being drawn does not count until it is finished.
    void drawingChanged();

private:
    void PaintView(QPainter& painter, QSizeF size, QVector2D viewCenter, float viewSize, bool liveToo) const;

    /// Whether `mark` can be painted over the cached picture as it is: no mark after it is in that picture.
    bool OnTop(const BoardMark* mark) const;

    std::vector<BoardMark*> marks;
    /// Marks to paint over the cached picture before it is shown, such as a stroke that has just arrived.
    std::vector<const BoardMark*> pendingOnTop;
    QImage cache;
    QVector2D cacheCenter;
    float cacheSize = 0;
    bool cacheStale = true;
    QVector2D center;
    float orthographicSize = 5;
    QColor ground = QColor("#E9EEF2");
};
