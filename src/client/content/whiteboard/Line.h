#pragma once

#include "client/content/whiteboard/BoardSurface.h"
#include "engine/scene/Component.h"

#include <QColor>
#include <QPainterPath>
#include <QPointer>

/// The drawing half of one stroke: its points, width, colours and look, drawn on the board's surface while the object
/// is active and the renderer is enabled. The stroke being drawn lives on its author's client only; a finished one
/// is rebuilt on every client from its network half, `RendererSync`.
class Line : public Component, public BoardMark {
    Q_OBJECT
    QML_NAMED_ELEMENT(LinePart)
    /// From the third point on, a point closer than this to the last one kept is skipped.
    SCENE_VALUE(float, offsetBetweenPoints, 0.02f)
    SCENE_VALUE(float, pointZPosition, 0)
    /// Whether the drawn path is smoothed through the points.
    SCENE_VALUE(bool, useBezier, true)

public:
    /// How far along its neighbours' line an inner point's control points lie, as a share of the segment.
    static constexpr float kTangentScale = 0.3f;
    /// Drawing points of the smoothed path per segment between two points.
    static constexpr int kSamplesPerSegment = 6;
    /// How often a stroke that makes paint lines leaves one.
    static constexpr float kPaintLineSeconds = 0.15f;

    QColor startColor = Qt::black;
    QColor endColor = Qt::black;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    int sortingOrder = 0;
    bool createPaintLines = false;
    /// Without end caps the stroke ends square at its last points.
    bool roundCaps = true;
    /// The tool's material: how opaque its ink is over what lies below.
    float inkOpacity = 1;
    bool live = false;
    bool rendererEnabled = true;
    std::vector<QVector3D> points;
    /// What the renderer draws: the points, or the smoothed path through them.
    std::vector<QPointF> vertices;
    double previousTime = 0;
    /// The spots where paint lines were left.
    std::vector<QPointF> paintLines;

    void AddPoint(QVector3D point);
    void SetWidth(float start, float end);
    void SetColor(QColor start, QColor end);
    void SetSortingOrder(int order) { sortingOrder = order; }
    int GetPointsCount() const { return int(points.size()); }
    /// Replaces the points and the drawn vertices at once, as a rebuilt stroke does.
    void SetPoints(std::vector<QVector3D> next);
    /// Replaces only what is drawn, as a dot does.
    void SetVertices(std::vector<QPointF> next);
    void SetRendererEnabled(bool enabled);
    void SetLive(bool next);

    void PaintMark(QPainter& painter) const override;
    bool MarkShown() const override { return rendererEnabled && !vertices.empty(); }
    bool IsLive() const override { return live; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Smooth();
    void Touch();
    BoardSurface* Surface() const;

    QPointer<BoardSurface> surface;
    mutable QPainterPath path;
    mutable bool pathStale = true;
};
