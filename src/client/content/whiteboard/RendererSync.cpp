/*
 * Sends a stroke's style, points and visibility and rebuilds the stroke from them. OnFrame waits
 * until the text and both coordinate arrays are filled, runs SelfCreation once and from then on
 * applies only visibility, so points or style that arrive later do not change the drawing.
 * SelfCreation takes the tool and registries from the current board and hands the result to the
 * Line on the same object.
 */
#include "client/content/whiteboard/RendererSync.h"

#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/Line.h"
#include "client/content/whiteboard/Tool.h"
#include "engine/core/Log.h"
#include "net/rooms/NetworkView.h"

#include <cmath>

void RendererSync::OnWriteStream(StreamWriter& stream)
{
    stream.Send(dataString);
    stream.Send(rendererpostionx);
    stream.Send(rendererpostiony);
    stream.Send(isVisible);
}

void RendererSync::OnReadStream(StreamReader& stream)
{
    // All four values are taken in the order of writing before any is examined; one of the wrong
    // type leaves its field as it was.
    const Value& text = stream.Next();
    const Value& x = stream.Next();
    const Value& y = stream.Next();
    const Value& visible = stream.Next();
    if (const auto read = text.Text())
        dataString = *read;
    if (const auto* read = x.As<std::vector<float>>())
        rendererpostionx = *read;
    if (const auto* read = y.As<std::vector<float>>())
        rendererpostiony = *read;
    if (const auto* read = visible.As<bool>())
        isVisible = *read;
}

void RendererSync::OnCreate()
{
    line = Object().Get<Line>();
}

bool RendererSync::Ready() const
{
    return !dataString.trimmed().isEmpty() && !rendererpostionx.empty() && !rendererpostiony.empty();
}

void RendererSync::OnFrame()
{
    if (!isCreated) {
        if (!Ready())
            return;
        // Set before the attempt, so a failed rebuild is not tried again and its warning is logged
        // once.
        isCreated = true;
        isBuilt = SelfCreation();
        if (!isBuilt)
            Log::Warning("The stroke " + Object().Name() + " does not read; it is left unbuilt");
    }
    if (!isBuilt)
        return;
    if (line)
        line->SetRendererEnabled(isVisible);
    if (const NetworkView* view = View(); view && view->ViewId() == 0) {
        Log::Warning(Object().Name() + " has been destroyed because of creation error.");
        Object().Destroy();
    }
}

bool RendererSync::SelfCreation()
{
    const Ref<GameManager> board = GameManager::Current();
    descriptor = LineDescriptor::Parse(dataString);
    if (!board || !descriptor)
        return false;
    if (rendererpostionx.size() != rendererpostiony.size())
        return false;
    for (size_t i = 0; i < rendererpostionx.size(); ++i)
        if (!std::isfinite(rendererpostionx[i]) || !std::isfinite(rendererpostiony[i]))
            return false;
    // The last check before the object or board is changed: a stroke refused up to here keeps its
    // name and parent and enters no registry.
    const Tool* tool = board->ToolAt(descriptor->toolIndex);
    if (!tool || !line)
        return false;

    // OnDestroy passes the object's name to Forget, so it has to equal the key used in the
    // registry below.
    Object().SetName(descriptor->name);
    if (board->ContentArea)
        Object().SetParent(board->ContentArea);
    // The first stroke under a name keeps the entry; a later one with the same name does not
    // replace it.
    if (!board->PhotonLinesListGLOBAL.contains(descriptor->name))
        board->PhotonLinesListGLOBAL[descriptor->name] = Object();

    std::vector<QVector3D> points;
    for (size_t i = 0; i < rendererpostionx.size(); ++i)
        points.emplace_back(rendererpostionx[i], rendererpostiony[i], 0);
    const auto colour = [](QVector3D rgb, float alpha) {
        // Values from the stream can lie outside the range QColor accepts; a red of 1.7 becomes 1.
        return QColor::fromRgbF(qBound(0.0f, rgb.x(), 1.0f), qBound(0.0f, rgb.y(), 1.0f), qBound(0.0f, rgb.z(), 1.0f),
                                qBound(0.0f, alpha, 1.0f));
    };
    line->SetSortingOrder(kSortingOrder);
    line->SetColor(colour(descriptor->startColor, descriptor->startAlpha),
                   colour(descriptor->endColor, descriptor->endAlpha));
    line->inkOpacity = tool->drawMaterial;
    line->createPaintLines = false;
    line->roundCaps = descriptor->settings != 3 && !tool->repeatedTexture;
    // A thickness of 0.2 with a tool factor of 0.5 gives a width of 0.1 at both ends.
    const float width = descriptor->thickness * tool->lineThicknessFactor;
    line->SetWidth(width, width);
    line->SetPoints(points);
    // With setting 0, one or two points make a dot if the tool has rounded edges; otherwise the
    // object is destroyed, and returning false stops OnFrame from going on with it.
    if (descriptor->settings == 0 && points.size() <= 2) {
        if (!tool->roundedEdges) {
            Object().Destroy();
            return false;
        }
        const QPointF first(points.front().x(), points.front().y());
        // This must follow SetPoints, which would overwrite the vertices. A click at (1, 1)
        // becomes a short line to (0.985, 0.985).
        line->SetVertices({first, first + QPointF(GameManager::kDotOffset, GameManager::kDotOffset)});
    }
    return true;
}

void RendererSync::OnDestroy()
{
    if (const Ref<GameManager> board = GameManager::Current())
        board->Forget(Object().Name(), Object());
}
