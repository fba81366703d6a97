/*
 * Gathers a stroke's points, turns them into drawn vertices and paints those on the board's
 * surface. AddPoint and SetPoints fill both lists, and Smooth then replaces the vertices with a
 * curve. Changes end in Touch, which marks the cached path stale and tells the surface, so the
 * path is rebuilt only at the next paint. The surface is looked up on enable and kept, so that
 * removal reaches the one that was joined.
 */
#include "client/content/whiteboard/Line.h"

#include "client/content/whiteboard/GameManager.h"

#include <QPainter>

void Line::OnEnable()
{
    surface = Surface();
    if (surface)
        surface->Add(this);
}

void Line::OnDisable()
{
    if (surface)
        surface->Remove(this);
}

void Line::OnDestroy()
{
    if (surface)
        surface->Remove(this);
    surface = nullptr;
}

BoardSurface* Line::Surface() const
{
    const Ref<GameManager> board = GameManager::Current();
    return board ? board->surface.data() : nullptr;
}

void Line::Touch()
{
    pathStale = true;
    if (surface)
        surface->Changed(this);
}

void Line::AddPoint(QVector3D point)
{
    // The z is overwritten before the distance check, so a depth passed in by the caller does not
    // count as distance.
    point.setZ(pointZPosition);
    // The first two points are kept however close they are. After that the distance runs from the
    // last point kept, so slow movement adds up: with 0.02, a step of 0.015 is skipped, but the
    // next one, 0.03 away, is kept.
    if (points.size() >= 2 && point.distanceToPoint(points.back()) < offsetBetweenPoints)
        return;
    points.push_back(point);
    if (createPaintLines && Time::Now() - previousTime >= kPaintLineSeconds) {
        previousTime = Time::Now();
        paintLines.emplace_back(point.x(), point.y());
    }
    // This raw vertex stays only while smoothing is off or there are fewer than three points;
    // otherwise Smooth rebuilds the whole list.
    vertices.emplace_back(point.x(), point.y());
    if (useBezier)
        Smooth();
    Touch();
}

void Line::SetWidth(float start, float end)
{
    startWidth = start;
    endWidth = end;
    Touch();
}

void Line::SetColor(QColor start, QColor end)
{
    startColor = start;
    endColor = end;
    Touch();
}

void Line::SetPoints(std::vector<QVector3D> next)
{
    points = std::move(next);
    vertices.clear();
    for (const QVector3D& point : points)
        vertices.emplace_back(point.x(), point.y());
    if (useBezier)
        Smooth();
    Touch();
}

void Line::SetVertices(std::vector<QPointF> next)
{
    vertices = std::move(next);
    Touch();
}

void Line::SetRendererEnabled(bool enabled)
{
    // RendererSync calls this every frame, so without this return the surface would be told of a
    // change each time.
    if (rendererEnabled == enabled)
        return;
    rendererEnabled = enabled;
    Touch();
}

void Line::SetLive(bool next)
{
    live = next;
    Touch();
}

void Line::Smooth()
{
    // A cubic Bezier path through every point: each inner point's two control points lie along the line between its
    // neighbours, as far from it as a share of the segment on that side.
    if (points.size() < 3)
        return;
    std::vector<QPointF> raw;
    raw.reserve(points.size());
    for (const QVector3D& point : points)
        raw.emplace_back(point.x(), point.y());
    std::vector<QPointF> smooth;
    smooth.reserve(raw.size() * kSamplesPerSegment);
    const auto control = [&](size_t i, bool ahead) {
        // The first and last points lack a neighbour on one side, so their control point is the
        // point itself.
        if (i == 0 || i + 1 >= raw.size())
            return raw[i];
        QVector2D tangent(raw[i + 1] - raw[i - 1]);
        tangent.normalize();
        const QVector2D side(ahead ? raw[i + 1] - raw[i] : raw[i] - raw[i - 1]);
        // For (0,0), (1,0), (1,1) the middle tangent is (0.707, 0.707) and both sides are 1 long,
        // so the offset is 0.212 each way: control points (0.788, -0.212) and (1.212, 0.212).
        const QPointF offset = (tangent * kTangentScale * side.length()).toPointF();
        return ahead ? raw[i] + offset : raw[i] - offset;
    };
    smooth.push_back(raw[0]);
    for (size_t i = 0; i + 1 < raw.size(); ++i) {
        const QPointF p0 = raw[i], c0 = control(i, true), c1 = control(i + 1, false), p1 = raw[i + 1];
        // Starting at 1 avoids repeating the previous segment's end; three points give 1 + 2 * 6 =
        // 13 vertices.
        for (int s = 1; s <= kSamplesPerSegment; ++s) {
            const qreal t = qreal(s) / kSamplesPerSegment, u = 1 - t;
            smooth.push_back(u * u * u * p0 + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * p1);
        }
    }
    vertices = std::move(smooth);
}

void Line::PaintMark(QPainter& painter) const
{
    if (pathStale) {
        // Needs at least one vertex, which MarkShown checks.
        path = QPainterPath(vertices.front());
        for (size_t i = 1; i < vertices.size(); ++i)
            path.lineTo(vertices[i]);
        pathStale = false;
    }
    QColor start = startColor, end = endColor;
    start.setAlphaF(start.alphaF() * inkOpacity);
    end.setAlphaF(end.alphaF() * inkOpacity);
    QPen pen;
    // Qt draws a pen of width 0 one pixel wide at any scale, hence the lower limit.
    pen.setWidthF(qMax(startWidth, 0.001f));
    pen.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (start == end || vertices.size() < 2) {
        pen.setColor(start);
    } else {
        QLinearGradient gradient(vertices.front(), vertices.back());
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, end);
        pen.setBrush(gradient);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A path of one vertex holds no line and would draw nothing.
    if (vertices.size() == 1)
        painter.drawPoint(vertices.front());
    else
        painter.drawPath(path);
    if (!paintLines.empty()) {
        QPen drip(start, startWidth * 0.35, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(drip);
        for (const QPointF& spot : paintLines)
            painter.drawLine(spot, spot - QPointF(0, startWidth * 1.2));
    }
}
