/*
 * Runs the board on this client: it holds the chosen tool, content, thickness and shape, and turns
 * presses into marks. While the board is active and interactable, OnFrame passes control to the
 * current tool's feature. A stroke starts as a local line; on release its points go to a networked
 * object and the local line is destroyed. Undo, redo and trash find the networked strokes by name,
 * whereas stamps and fills are recorded in a history per shape. The lists of shapes, contents and
 * histories share one index, so they must be built in the same order.
 */
#include "client/content/whiteboard/GameManager.h"

#include "client/content/whiteboard/CameraDrag.h"
#include "client/content/whiteboard/Line.h"
#include "client/content/whiteboard/RendererSync.h"
#include "client/content/whiteboard/ShapePart.h"
#include "client/content/whiteboard/StampMark.h"
#include "client/content/whiteboard/Tool.h"
#include "client/content/whiteboard/ToolManager.h"
#include "client/content/whiteboard/UIEvents.h"
#include "client/content/whiteboard/WebPrint.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/scene/SceneController.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void History::AddToPool(const Element& element)
{
    if (!element.transform)
        return;
    // Entries beyond the pointer are dropped before a new one is added. With five entries and the
    // pointer at 3, two are cut from the back, the new entry becomes the fourth, and the pointer
    // ends at 4. A dropped stamp takes its object along; a dropped fill leaves its shape part in
    // place.
    while (int(pool.size()) > pointer) {
        if (pool.back().type == Element::EType::Object)
            pool.back().transform.Destroy();
        pool.pop_back();
    }
    // Set before the push, hence the extra one: afterwards the pointer equals the pool's size.
    pointer = int(pool.size()) + 1;
    pool.push_back(element);
}

void History::RemoveLastElement()
{
    if (pool.empty())
        return;
    // Unlike the trimming in AddToPool, this removes just the entry and destroys no object.
    pool.pop_back();
    pointer = qMax(0, pointer - 1);
}

GameManager* GameManager::Current()
{
    return current;
}

void GameManager::OnCreate()
{
    current = this;
    uiEvents = Object().Get<UIEvents>();
    if (!uiEvents)
        uiEvents = FindComponent<UIEvents>(Inactive::Include);
    if (const GameObject controller = GameObject::Find("SceneController", Inactive::Include))
        if (const Ref<SceneController> scene = controller.Get<SceneController>())
            sceneSettings = scene->sceneSettings.get();

    // Each visit starts with its own contents, one per shape; the strokes and stamps go into the last one's.
    shapesDrawingContents.clear();
    histories.clear();
    for (const GameObject& shape : shapes) {
        DrawingContents contents;
        contents.object = GameObject::Create(shape.Name() + " Contents", drawingArea);
        contents.object.SetActive(false);
        if (const GameObject parts = shape.FindChild("Parts"))
            for (const GameObject& child : parts.Children())
                if (const Ref<ShapePart> part = child.Get<ShapePart>()) {
                    // The key is the part's object name, so parts under one shape need distinct
                    // names to keep separate entries.
                    contents.shapePartsColors[child.Name()] = part->color;
                    contents.shapePartsSortingOrder[child.Name()] = part->initialSortingOrder;
                }
        shapesDrawingContents.push_back(contents);
        histories.emplace_back();
    }
    if (shapesDrawingContents.empty()) {
        // A board without shapes still gets one set of contents and one history, so index 0 is
        // valid for stamps and fills.
        shapesDrawingContents.push_back({GameObject::Create("Board Contents", drawingArea)});
        histories.emplace_back();
    }
    ContentArea = shapesDrawingContents.back().object;
}

void GameManager::OnStart()
{
    PhotonLinesList.clear();
    PhotonLinesListGLOBAL.clear();
    PhotonLinesActionHistoryUndo.clear();
    PhotonLinesActionHistoryRedo.clear();
    if (undo)
        undo.SetActive(true);
    if (redo)
        redo.SetActive(true);
    interactable = false;
    clickDownOnDrawArea = false;
    linesCount = 0;
    lastSelectedShape = 0;

    if (!toolContentsParent)
        Log::Warning("toolContentsParent is undefined");
    for (const Ref<Tool>& tool : toolList)
        if (tool) {
            tool->CollectContents();
            HideToolContents(tool);
        }
    // This comes before SelectTool, which ends up in ChangeThicknessSizeColor and marks the
    // thickness that is current by then.
    currentThickness = startThickness;
    // With an empty tool list ToolAt gives null, which SelectTool ignores.
    SelectTool(startTool ? startTool.get() : ToolAt(0));
    LoadCurrentShape();
}

void GameManager::OnDestroy()
{
    // Another manager may have become current since; its registration must survive this one's
    // destruction.
    if (current == this)
        current = nullptr;
}

DrawingContents* GameManager::CurrentContents()
{
    if (lastSelectedShape < 0 || lastSelectedShape >= int(shapesDrawingContents.size()))
        return nullptr;
    return &shapesDrawingContents[size_t(lastSelectedShape)];
}

int GameManager::ToolIndex(const Tool* tool) const
{
    for (size_t i = 0; i < toolList.size(); ++i)
        if (toolList[i].get() == tool)
            return int(i);
    // A tool that is not in the list gets the first tool's index, so callers cannot tell the two
    // apart from the result.
    return 0;
}

Tool* GameManager::ToolAt(int index) const
{
    return index >= 0 && index < int(toolList.size()) ? toolList[size_t(index)].get() : nullptr;
}

QVector2D GameManager::GetCurrentPlatformClickPosition() const
{
    if (!surface)
        return {};
    const std::vector<Touch>& touches = Input::Touches();
    // The first finger takes precedence, and the mouse position is used when nothing touches.
    // Without a surface the result is the board's origin.
    return surface->ToBoard(touches.empty() ? Input::MousePosition() : touches.front().position);
}

// The frame

void GameManager::OnFrame()
{
    if (!sceneSettings || !sceneSettings->isDrawingSystemActive)
        return;
    const std::vector<Touch>& touches = Input::Touches();
    if (interactable && !WebPrint::isRunning) {
        if (!currentTool)
            return;
        KeyboardStep();
        switch (currentTool->feature) {
        case Tool::ToolFeature::Line: UseLineFeature(currentTool->Settings()); break;
        case Tool::ToolFeature::Fill: UseFillFeature(); break;
        case Tool::ToolFeature::Stamp: UseStampFeature(); break;
        case Tool::ToolFeature::Hand: break;
        }
    } else if (currentTool && currentLine && !touches.empty() && touches.front().phase == Touch::Phase::Ended) {
        // Reached when interactable dropped, or a web print began, with a stroke still under way:
        // the lifted finger must still finish it.
        Log::Info("Release End");
        LineFeatureOnClickReleased(currentTool->Settings());
    }
}

void GameManager::KeyboardStep()
{
    // Takes effect from the next frame. OnFrame has already passed its interactable test, so the
    // current tool still handles this frame, including the release that ends a stroke.
    if (Input::MouseButtonUp(Qt::LeftButton))
        interactable = false;
    // Arrow keys pressed while typing belong to the text and must not change the shape.
    if (Input::Typing())
        return;
    if (Input::KeyDown(Qt::Key_Right))
        NextShape();
    if (Input::KeyDown(Qt::Key_Left))
        PreviousShape();
}

// Line strokes

void GameManager::UseLineFeature(int settings)
{
    if (uiEvents && (uiEvents->isSubGroupEnabled || uiEvents->isSubGroup2Enabled)) {
        uiEvents->toggleSubGroup1(false);
        uiEvents->toggleSubGroup2(false);
    }
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 1) {
        if (touches.front().phase == Touch::Phase::Began) {
            Log::Info("TouchPhaseBegan");
            // There is no return here, so the new line receives its first point at the end of this
            // same call.
            LineFeatureOnClickBegan(settings);
        } else if (touches.front().phase == Touch::Phase::Ended) {
            Log::Info("TouchPhaseEnd");
            // The release position adds no point of its own; the stroke ends at the last point
            // added before.
            LineFeatureOnClickReleased(settings);
            return;
        }
    } else if (currentLine) {
        // A second finger, or none, abandons the stroke: it stays here only, until the next trash.
        currentLine->SetLive(false);
        currentLine = {};
        lineObject = {};
    }
    if (currentLine)
        currentLine->AddPoint(QVector3D(GetCurrentPlatformClickPosition(), 0));
}

void GameManager::RaiseSortingOrder()
{
    if (DrawingContents* contents = CurrentContents()) {
        // A new mark has to lie above the latest filled part. With the current order at 3, a fill
        // puts its part at 4; the next mark first gets 4, which is not above that part, and is
        // moved to 5.
        contents->currentSortingOrder += 1;
        if (contents->currentSortingOrder <= contents->lastPartSortingOrder)
            contents->currentSortingOrder = contents->lastPartSortingOrder + 1;
    }
}

void GameManager::LineFeatureOnClickBegan(int settings)
{
    if (!currentTool)
        return;
    lineId += 1;
    // The name is the key under which undo, redo and trash find the stroke. The player's id
    // separates the players and the counter separates one player's strokes: id 42 and counter 7
    // give line_42_7.
    lineNameCurrent = QString("line_%1_%2").arg(PlayerInfoClass::id).arg(lineId);
    lineObject = Instantiate(lineTemplate, ContentArea);
    if (!lineObject)
        return;
    lineObject.SetName(lineNameCurrent);
    currentLine = lineObject.Get<Line>();
    linesCount += 1;
    RaiseSortingOrder();
    Line& line = *currentLine;
    // The line is drawn at a fixed order. The count raised above decides where later stamps and
    // fills go.
    line.SetSortingOrder(kDrawingOrder);
    line.roundCaps = settings != ToolManager::FreeWithoutCaps && !currentTool->repeatedTexture;
    line.inkOpacity = currentTool->drawMaterial;
    line.createPaintLines = currentTool->createPaintLines;
    if (currentToolContent && currentToolContent->applyColor)
        line.SetColor(currentToolContent->startColor, currentToolContent->endColor);
    if (currentThickness) {
        // A thickness of 0.2 with a factor of 1.5 gives a width of 0.3 at both ends. With no
        // thickness chosen, the line keeps the width of its template.
        const float width = currentThickness->value * currentTool->lineThicknessFactor;
        line.SetWidth(width, width);
    }
    line.SetLive(true);
}

void GameManager::LineFeatureOnClickReleased(int settings)
{
    if (!currentLine)
        return;
    Line& line = *currentLine;
    std::vector<float> x, y;
    for (const QVector3D& point : line.points) {
        x.push_back(point.x());
        y.push_back(point.y());
    }
    const bool rounded = currentTool && currentTool->roundedEdges;
    // One or two points count as an accidental touch and are dropped, unless the tool has rounded
    // edges, where a tap is kept as a dot. A line without points is dropped for either kind of
    // tool.
    if (x.empty() || (x.size() <= 2 && !rounded)) {
        // Gives back the order that LineFeatureOnClickBegan took for this stroke.
        if (!x.empty())
            if (DrawingContents* contents = CurrentContents())
                contents->currentSortingOrder -= 1;
        lineObject.Destroy();
        lineObject = {};
        currentLine = {};
        return;
    }
    // Straight tools reduce the stroke to two points. For (1, 1), (2, 3), (4, 5) the vertical
    // setting gives (1, 1) and (1, 5), and the horizontal one gives (1, 1) and (4, 1).
    if (settings == ToolManager::Vertical) {
        x = {x.front(), x.front()};
        y = {y.front(), y.back()};
    } else if (settings == ToolManager::Horizontal) {
        x = {x.front(), x.back()};
        y = {y.front(), y.front()};
    }
    // This must run while the local line still exists, because the descriptor is read from
    // currentLine, which the callee does not check for null. The coordinates are moved out, so x
    // and y are spent afterwards.
    LineFeatureOnClickBegan_For_Photon(std::move(x), std::move(y), lineNameCurrent);
    lineObject.Destroy();
    lineObject = {};
    currentLine = {};
}

void GameManager::LineFeatureOnClickBegan_For_Photon(std::vector<float> x, std::vector<float> y, const QString& name)
{
    const Line& line = *currentLine;
    LineDescriptor descriptor;
    descriptor.startWidth = line.startWidth;
    descriptor.endWidth = line.endWidth;
    descriptor.name = name;
    descriptor.startColor = QVector3D(line.startColor.redF(), line.startColor.greenF(), line.startColor.blueF());
    descriptor.endColor = QVector3D(line.endColor.redF(), line.endColor.greenF(), line.endColor.blueF());
    descriptor.toolIndex = ToolIndex(currentTool);
    // The thickness goes without the tool's factor, which the widths above already include: 0.2
    // with a factor of 1.5 is sent as thickness 0.2 beside a start width of 0.3.
    descriptor.thickness = currentThickness ? currentThickness->value : line.startWidth;
    descriptor.startAlpha = float(line.startColor.alphaF());
    descriptor.endAlpha = float(line.endColor.alphaF());
    descriptor.settings = currentTool ? currentTool->Settings() : 0;

    const GameObject stroke = Network::Instantiate(lineTemplate, Pose{});
    if (!stroke) {
        Log::Warning("The stroke " + name + " could not be shared: not in a room");
        return;
    }
    PhotonLinesList[name] = stroke;
    // The pair holds the visibility that the action gave the stroke. Drawing made it visible, so
    // undoing it means hiding.
    PhotonLinesActionHistoryUndo.emplace_back(name, true);
    if (const Ref<RendererSync> sync = stroke.Get<RendererSync>()) {
        sync->isVisible = true;
        sync->rendererpostionx = std::move(x);
        sync->rendererpostiony = std::move(y);
        sync->dataString = descriptor.ToText();
    }
}

// Undo, redo and trash reach only this client's own strokes; the others learn the visibility from the stream.

void GameManager::Undo()
{
    while (!PhotonLinesActionHistoryUndo.empty()) {
        // The pair is copied out, since pop_back destroys the entry while its name is still
        // needed.
        const auto [name, visible] = PhotonLinesActionHistoryUndo.back();
        PhotonLinesActionHistoryUndo.pop_back();
        const auto found = PhotonLinesList.find(name);
        const Ref<RendererSync> sync =
            found != PhotonLinesList.end() && found->second ? found->second.Get<RendererSync>() : nullptr;
        // A stroke that no longer exists uses up its entry without counting as the undo. The loop
        // goes on to the next older one, so a single press still has an effect if some stroke is
        // left.
        if (!sync)
            continue;
        // Undo applies the opposite of the recorded visibility and records that for Redo. An entry
        // (a, true) hides a and moves over as (a, false); Redo then shows a again and puts (a,
        // true) back.
        sync->isVisible = !visible;
        PhotonLinesActionHistoryRedo.emplace_back(name, !visible);
        return;
    }
}

void GameManager::Redo()
{
    while (!PhotonLinesActionHistoryRedo.empty()) {
        const auto [name, visible] = PhotonLinesActionHistoryRedo.back();
        PhotonLinesActionHistoryRedo.pop_back();
        const auto found = PhotonLinesList.find(name);
        const Ref<RendererSync> sync =
            found != PhotonLinesList.end() && found->second ? found->second.Get<RendererSync>() : nullptr;
        // As in Undo, entries whose stroke is gone are skipped within the same press.
        if (!sync)
            continue;
        sync->isVisible = !visible;
        PhotonLinesActionHistoryUndo.emplace_back(name, !visible);
        return;
    }
}

void GameManager::Trash()
{
    for (const auto& [name, stroke] : PhotonLinesList)
        if (stroke)
            Network::Destroy(stroke);
    // Strokes abandoned halfway were not shared, so they are missing from PhotonLinesList and are
    // found here by their view id of 0. Children without a view, or with a nonzero id, are left
    // alone.
    if (ContentArea)
        for (const GameObject& child : ContentArea.Children())
            if (const Ref<NetworkView> view = child.Get<NetworkView>(); view && view->ViewId() == 0)
                child.Destroy();
    if (currentLine) {
        currentLine = {};
        lineObject = {};
    }
    // The histories refer to strokes by name, and those names would find nothing once the list is
    // empty.
    PhotonLinesActionHistoryUndo.clear();
    PhotonLinesActionHistoryRedo.clear();
    PhotonLinesList.clear();
}

void GameManager::Forget(const QString& name, QObject* object)
{
    // A local line and its shared stroke go by the same name. An entry is therefore erased when
    // its object is gone or is the very one given, and an entry that holds another object under
    // that name stays.
    for (auto* registry : {&PhotonLinesList, &PhotonLinesListGLOBAL})
        if (const auto found = registry->find(name);
            found != registry->end() && (!found->second || static_cast<QObject*>(found->second) == object))
            registry->erase(found);
}

// Stamps and fills

void GameManager::PlayEffect(const Tool& tool)
{
    if (!effectSource || tool.audioClip.isEmpty())
        return;
    effectSource->clip = UIActionsScript::SoundFile(tool.audioClip);
    effectSource->Play();
}

void GameManager::UseStampFeature()
{
    const std::vector<Touch>& touches = Input::Touches();
    // Reacting just to the start of the first touch gives one stamp per press, however long the
    // finger stays down.
    if (touches.empty() || touches.front().phase != Touch::Phase::Began)
        return;
    const GameObject stamp = Instantiate(stampTemplate, ContentArea);
    if (!stamp)
        return;
    stamp.SetName("Stamp");
    // The order is raised before it is read below, so the stamp lies above the latest fill and the
    // marks counted so far.
    RaiseSortingOrder();
    DrawingContents* contents = CurrentContents();
    const int order = contents ? contents->currentSortingOrder : 0;
    if (lastSelectedShape < int(histories.size()))
        histories[size_t(lastSelectedShape)].AddToPool({History::Element::EType::Object, stamp, {}, order});
    const Ref<StampMark> mark = stamp.Get<StampMark>();
    if (!mark || !currentToolContent)
        return;
    PlayEffect(*currentTool);
    const QColor tint = currentToolContent->applyColor ? currentToolContent->Color() : QColor(Qt::black);
    mark->Place(GetCurrentPlatformClickPosition().toPointF(), float(Random::Range(kStampTiltLow, kStampTiltHigh)),
                currentToolContent->sprite, tint, order);
}

void GameManager::UseFillFeature()
{
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || touches.front().phase != Touch::Phase::Began || !currentToolContent)
        return;
    const QPointF at = GetCurrentPlatformClickPosition().toPointF();
    // The topmost part under the pointer, as a ray from the camera would meet it.
    Ref<ShapePart> hit;
    // Where two parts share an order, the one found later wins. That can happen, since two fills
    // in a row with no mark between them get the same order.
    for (const Ref<ShapePart>& part : FindComponents<ShapePart>())
        if (part->Holds(at) && (!hit || part->sortingOrder >= hit->sortingOrder))
            hit = part;
    if (!hit)
        return;
    PlayEffect(*currentTool);
    // The index is clamped to the histories that exist; OnCreate leaves at least one, so the upper
    // bound is not negative.
    History& history = histories[size_t(qBound(0, lastSelectedShape, int(histories.size()) - 1))];
    const QColor colour = currentToolContent->Color();
    // Filling the same part again with nearly the same colour is ignored, so repeated taps do not
    // lengthen the history. Just the latest entry is compared: filling A, then B, then A again is
    // recorded and plays through as usual.
    const History::Element* last = history.GetLastElement();
    if (last && last->transform == hit->Object()
        && ShapePart::Difference(hit->targetColor, colour) < ShapePart::kSameColor)
        return;
    hit->targetColor = colour;
    DrawingContents* contents = CurrentContents();
    if (contents) {
        // The part goes one above the current order, and the value is remembered so that
        // RaiseSortingOrder can put the next mark above it. currentSortingOrder itself stays as it
        // is.
        hit->sortingOrder = contents->currentSortingOrder + 1;
        contents->lastPartSortingOrder = hit->sortingOrder;
        contents->shapePartsColors[hit->Object().Name()] = colour;
        contents->shapePartsSortingOrder[hit->Object().Name()] = hit->sortingOrder;
    }
    history.AddToPool({History::Element::EType::Color, hit->Object(), colour, hit->sortingOrder});
}

// Choices

void GameManager::HideToolContents(Tool* tool)
{
    if (tool)
        for (const Ref<ToolContent>& content : tool->contents)
            if (content)
                content->Object().SetActive(false);
}

void GameManager::ShowToolContents(Tool* tool)
{
    if (tool)
        for (const Ref<ToolContent>& content : tool->contents)
            if (content)
                content->Object().SetActive(true);
}

void GameManager::SelectTool(Tool* tool)
{
    if (!tool)
        return;
    // A tool can serve as its own content. This is set before the contents are loaded, because
    // ChangeThicknessSizeColor stops early when there is no current content.
    if (tool->useAsToolContent && tool->ownContent)
        currentToolContent = tool->ownContent;
    // The previous tool's contents are hidden while currentTool still points to it. Choosing the
    // same tool again skips this.
    if (currentTool && currentTool.get() != tool)
        HideToolContents(currentTool);
    currentTool = tool;
    currentFeature = int(tool->feature);
    LoadCurrentToolContents();
    // The hand tool has no step in OnFrame; this flag hands the dragging over to CameraDrag, and
    // choosing another tool turns it off.
    CameraDrag::isRunning = tool->feature == Tool::ToolFeature::Hand;
}

void GameManager::LoadCurrentToolContents()
{
    if (!currentTool) {
        Log::Warning("Current tool is undefined");
        return;
    }
    ShowToolContents(currentTool);
    if (!currentTool->contents.empty()) {
        // The shared index may belong to a tool with more contents; this one takes its last.
        const int index = qBound(0, Tool::selectedContentIndex, int(currentTool->contents.size()) - 1);
        // With a shared index of 6 and four contents, the fourth is selected at index 3.
        // SelectToolContent then writes the index back, so the next tool starts from 3 and not
        // from 6.
        SelectToolContent(currentTool->contents[size_t(index)]);
    }
    ChangeThicknessSizeColor();
}

void GameManager::SelectToolContent(ToolContent* content)
{
    if (!content)
        return;
    // The old mark is cleared first and the new one set at the end, so selecting the current
    // content again leaves it selected.
    if (currentToolContent)
        currentToolContent->isSelected = false;
    currentToolContent = content;
    // Contents are matched by object name, so equal names within one tool would resolve to the
    // last of them. Content from outside the tool's list leaves the shared index unchanged.
    if (currentTool)
        for (size_t i = 0; i < currentTool->contents.size(); ++i)
            if (currentTool->contents[i] && currentTool->contents[i]->Object().Name() == content->Object().Name())
                Tool::selectedContentIndex = int(i);
    // This follows the change of currentToolContent, whose colour the shape counter takes.
    SetShapeOrder();
    ChangeThicknessSizeColor();
    content->isSelected = true;
    currentColor = content->Color();
}

void GameManager::SelectThickness(ThicknessSize* thickness)
{
    // Thickness applies to line tools alone; with another tool in hand the choice is ignored and
    // the earlier one stays.
    if (!thickness || !currentTool || currentTool->feature != Tool::ToolFeature::Line)
        return;
    currentThickness = thickness;
    ChangeThicknessSizeColor();
}

void GameManager::ChangeThicknessSizeColor()
{
    if (!currentToolContent) {
        Log::Warning("currentToolContent is undefined");
        return;
    }
    // The marks are recomputed for the whole list by identity, which clears the former choice.
    // With no current thickness, no entry is marked.
    for (const Ref<ThicknessSize>& thickness : thicknesses)
        if (thickness)
            thickness->isSelected = thickness.get() == currentThickness.get();
}

// Shapes

void GameManager::NextShape()
{
    if (shapes.empty())
        return;
    // The old shape is hidden before the index moves, since afterwards its index is lost.
    if (lastSelectedShape < int(shapes.size()) && shapes[size_t(lastSelectedShape)])
        shapes[size_t(lastSelectedShape)].SetActive(false);
    // The strokes and stamps share one content area across the shapes, so LoadCurrentShape
    // switches this same object back on.
    ContentArea.SetActive(false);
    // Wraps past the end: with three shapes, index 2 leads to 0.
    lastSelectedShape = (lastSelectedShape + 1) % int(shapes.size());
    LoadCurrentShape();
}

void GameManager::PreviousShape()
{
    if (shapes.empty())
        return;
    if (lastSelectedShape < int(shapes.size()) && shapes[size_t(lastSelectedShape)])
        shapes[size_t(lastSelectedShape)].SetActive(false);
    ContentArea.SetActive(false);
    // The size is added before the remainder because C++ keeps the sign of a negative left
    // operand. With three shapes, index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    lastSelectedShape = (lastSelectedShape - 1 + int(shapes.size())) % int(shapes.size());
    LoadCurrentShape();
}

void GameManager::LoadCurrentShape()
{
    SetShapeOrder();
    // A shape that was hidden on the way to another is shown again when it comes back.
    if (lastSelectedShape >= 0 && lastSelectedShape < int(shapes.size()) && shapes[size_t(lastSelectedShape)])
        shapes[size_t(lastSelectedShape)].SetActive(true);
    if (ContentArea)
        ContentArea.SetActive(true);
}

void GameManager::SetShapeOrder()
{
    if (!shapeOrder)
        return;
    // People count from one, so index 1 of five shapes reads 2/5. A board without shapes reads
    // 1/1.
    shapeOrder.SetText(QString("%1/%2").arg(lastSelectedShape + 1).arg(qMax<size_t>(1, shapes.size())));
    if (currentToolContent)
        shapeOrder.SetColor(currentToolContent->Color());
}

void GameManager::CleanShapes()
{
    for (size_t i = 0; i < shapesDrawingContents.size(); ++i) {
        // OnCreate adds a history with each set of contents, so the same index fits both lists.
        histories[i].CleanPool();
        for (const GameObject& child : shapesDrawingContents[i].object.Children())
            child.Destroy();
        // The contents made for a board without shapes have no shape at their index, hence the
        // bound.
        if (i < shapes.size())
            if (const GameObject parts = shapes[i].FindChild("Parts"))
                for (const GameObject& child : parts.Children())
                    if (const Ref<ShapePart> part = child.Get<ShapePart>()) {
                        // Both colours are reset, so no earlier fill remains as the target.
                        part->color = part->targetColor = Qt::white;
                        part->sortingOrder = part->initialSortingOrder;
                        shapesDrawingContents[i].shapePartsColors[child.Name()] = Qt::white;
                        shapesDrawingContents[i].shapePartsSortingOrder[child.Name()] = part->initialSortingOrder;
                    }
        // Counting restarts with the cleared contents, so the next mark gets order 1.
        shapesDrawingContents[i].currentSortingOrder = 0;
        shapesDrawingContents[i].lastPartSortingOrder = 0;
    }
    linesCount = 0;
}
