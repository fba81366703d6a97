#include "client/content/whiteboard/BoardPicture.h"
#include "client/content/whiteboard/BoardSurface.h"
#include "client/content/whiteboard/CameraZoom.h"
#include "client/content/whiteboard/DrawChair.h"
#include "client/content/whiteboard/DrawingSystemManager.h"
#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/Line.h"
#include "client/content/whiteboard/RendererSync.h"
#include "client/content/whiteboard/ShapePart.h"
#include "client/content/whiteboard/StampMark.h"
#include "client/content/whiteboard/Tool.h"
#include "client/content/whiteboard/WebPrint.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "driver/Command.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Screen.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>

namespace {

QString Hex(const QColor& colour)
{
    return colour.name(QColor::HexArgb).toUpper();
}

/// The board as this client has it: whether it is open, where its draw area lies in the window (pixels from the top
/// left), its view, every stroke rebuilt here with its look, the stamps, the parts' colours, the own registries and
/// the last picture; and every drawing chair's state.
Json Board(const Json&)
{
    const Ref<GameManager> board = GameManager::Current();
    if (!board)
        throw std::runtime_error("no board in this scene");
    Json state = Json::object();
    state["open"] = board->sceneSettings && board->sceneSettings->isDrawingSystemActive;
    const Ref<DrawingSystemManager> screen = FindComponent<DrawingSystemManager>(Inactive::Include);
    state["shown"] = screen && screen->Shown();
    if (const BoardSurface* surface = board->surface) {
        const QRectF area = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
        state["area"] = {area.x(), area.y(), area.width(), area.height()};
        state["view"] = {surface->Center().x(), surface->Center().y(), surface->OrthographicSize()};
        state["zoomTarget"] = CameraZoom::currentOrthographicSize;
        state["cacheRebuilds"] = surface->cacheRebuilds;
        state["cacheMs"] = surface->cacheMilliseconds;
    }
    Json strokes = Json::object();
    int unbuilt = 0;
    for (const Ref<RendererSync>& sync : FindComponents<RendererSync>(Inactive::Include)) {
        const Ref<Line> line = sync->Object().Get<Line>();
        if (!line || !sync->isCreated)
            continue;
        if (!sync->isBuilt) {
            ++unbuilt;
            continue;
        }
        strokes[sync->Object().Name().toStdString()] = {
            {"built", sync->isBuilt},
            {"shown", sync->Object().ActiveInHierarchy() && line->MarkShown()},
            {"visible", sync->isVisible},
            {"points", sync->rendererpostionx.size()},
            {"first",
             {sync->rendererpostionx.empty() ? 0.0f : sync->rendererpostionx.front(),
              sync->rendererpostiony.empty() ? 0.0f : sync->rendererpostiony.front()}},
            {"last",
             {sync->rendererpostionx.empty() ? 0.0f : sync->rendererpostionx.back(),
              sync->rendererpostiony.empty() ? 0.0f : sync->rendererpostiony.back()}},
            {"width", line->startWidth},
            {"color", Hex(line->startColor)},
            {"roundCaps", line->roundCaps},
            {"descriptor", sync->dataString},
        };
    }
    state["strokes"] = strokes;
    state["unbuilt"] = unbuilt;
    int stamps = 0;
    for (const Ref<StampMark>& stamp : FindComponents<StampMark>())
        stamps += stamp->MarkShown() ? 1 : 0;
    state["stamps"] = stamps;
    Json parts = Json::object();
    for (const Ref<ShapePart>& part : FindComponents<ShapePart>())
        parts[part->Object().Name().toStdString()] = Hex(part->targetColor);
    state["parts"] = parts;
    Json own = Json::array();
    for (const auto& [name, object] : board->PhotonLinesList)
        own.push_back(name);
    state["own"] = own;
    state["undo"] = board->PhotonLinesActionHistoryUndo.size();
    state["redo"] = board->PhotonLinesActionHistoryRedo.size();
    state["lineId"] = board->lineId;
    state["drawing"] = bool(board->currentLine);
    state["tool"] = board->currentTool ? board->currentTool->Object().Name() : QString();
    state["content"] = board->currentToolContent ? board->currentToolContent->Object().Name() : QString();
    state["thickness"] = board->currentThickness ? board->currentThickness->value : 0.0f;
    const Ref<WebPrint> print = FindComponent<WebPrint>(Inactive::Include);
    state["picture"] = print ? print->lastPicturePath : QString();
    state["capturing"] = WebPrint::isRunning;
    Json chairs = Json::object();
    for (const Ref<DrawChair>& chair : FindComponents<DrawChair>(Inactive::Include)) {
        const NetworkView* view = chair->View();
        chairs[chair->Object().Name().toStdString()] = {
            {"enabled", chair->isDrawSystemEnabled},
            {"tablet", chair->drawTabletEnabled},
            {"owner", view ? view->OwnerActor() : -1},
        };
    }
    state["chairs"] = chairs;
    // The wall board's picture: how often it was drawn, and where it lies in the window (pixels from the top left).
    if (const Ref<BoardPicture> wall = FindComponent<BoardPicture>()) {
        Json shown = {{"refreshes", wall->refreshes}};
        if (const Ref<CameraLens> lens = CameraLens::Main()) {
            const QVector3D middle = wall->Object().Position();
            const QVector3D low = lens->WorldToScreen(middle + QVector3D(-2.42f, -1.4f, 0));
            const QVector3D high = lens->WorldToScreen(middle + QVector3D(2.42f, 1.4f, 0));
            const QRectF onScreen =
                QRectF(Screen::ToWindow(QVector2D(low.x(), low.y())), Screen::ToWindow(QVector2D(high.x(), high.y())))
                    .normalized();
            shown["rect"] = {onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height()};
        }
        state["wall"] = shown;
    }
    return state;
}

/// Every player's drawing pose as this client animates it: the "Draw" flag, the "SittingDraw" pose and the state of
/// the avatar's upper body.
Json DrawPose(const Json&)
{
    Json players = Json::object();
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        const Ref<Animator> animator = hub->playerAnimator;
        if (!animator)
            continue;
        QString upper;
        for (int layer = 1; layer < animator->LayerCount(); ++layer)
            if (animator->CurrentState(layer).startsWith("SittingDraw"))
                upper = animator->CurrentState(layer);
        players[hub->Object().Name().toStdString()] = {
            {"draw", animator->GetBool("Draw")},
            {"pose", animator->GetInteger("SittingDraw")},
            {"state", upper},
        };
    }
    return players;
}

/// Fingers on the screen: each of "points" is {id, x, y, state: "press", "move" or "release"}, in window pixels from
/// the top left, all in one touch event.
Json Touch(const Json& arguments)
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    QTest::QTouchEventSequence touches = QTest::touchEvent(&Engine::Current().Window(), screen);
    for (const Json& finger : arguments.at("points")) {
        const QPoint at(finger.at("x"), finger.at("y"));
        const int id = finger.at("id");
        const QString state = TextOf(finger, "state");
        if (state == "press")
            touches.press(id, at);
        else if (state == "move")
            touches.move(id, at);
        else
            touches.release(id, at);
    }
    touches.commit();
    return nullptr;
}

/// Shares `count` wavy strokes of this client, as if it had drawn them, spread over the board.
Json Scribble(const Json& arguments)
{
    const Ref<GameManager> board = GameManager::Current();
    if (!board)
        throw std::runtime_error("no board in this scene");
    const int count = arguments.at("count");
    for (int i = 0; i < count; ++i) {
        const GameObject stroke = Network::Instantiate("Line", Pose{});
        if (!stroke)
            throw std::runtime_error("not in a room");
        const Ref<RendererSync> sync = stroke.Get<RendererSync>();
        const float x0 = Random::Range(-7.5f, 5.5f), y0 = Random::Range(-4.0f, 4.0f);
        for (int p = 0; p < 24; ++p) {
            sync->rendererpostionx.push_back(x0 + p * 0.08f);
            sync->rendererpostiony.push_back(y0 + 0.25f * std::sin(p * 0.5f + i));
        }
        LineDescriptor descriptor;
        descriptor.name = QString("line_bulk_%1_%2").arg(Network::Client().LocalActor()).arg(i);
        descriptor.startColor = descriptor.endColor = QVector3D(Random::Range(0.0f, 0.8f), 0.4f, 0.6f);
        descriptor.thickness = descriptor.startWidth = descriptor.endWidth = 0.06f;
        sync->dataString = descriptor.ToText();
    }
    return nullptr;
}

/// Shares strokes that do not read, as a faulty peer might: too few fields, arrays of unequal length, a point that is
/// not a number.
Json BadStrokes(const Json&)
{
    LineDescriptor good;
    good.thickness = good.startWidth = good.endWidth = 0.1f;
    const QString actor = QString::number(Network::Client().LocalActor());
    const struct {
        QString text;
        std::vector<float> x, y;
    } cases[] = {
        {"0v1][0v1][line_bad_" + actor + "_1][(1@0@0)", {0, 1}, {0, 1}},
        {(good.name = "line_bad_" + actor + "_2", good.ToText()), {0, 1, 2}, {0, 1}},
        {(good.name = "line_bad_" + actor + "_3", good.ToText()), {0, std::nanf(""), 2}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        const GameObject stroke = Network::Instantiate("Line", Pose{});
        if (!stroke)
            throw std::runtime_error("not in a room");
        const Ref<RendererSync> sync = stroke.Get<RendererSync>();
        sync->rendererpostionx = c.x;
        sync->rendererpostiony = c.y;
        sync->dataString = c.text;
    }
    return nullptr;
}

/// Raises a room event about strokes: code 8 with a table of the "names", 9 or 10 with the first of them.
Json RaiseStrokeEvent(const Json& arguments)
{
    const int code = arguments.at("code");
    ValueList content;
    if (code == 8) {
        ValueMap table;
        qint32 key = 0;
        for (const Json& name : arguments.at("names"))
            table.emplace_back(Value(key++), Value(QString::fromStdString(name.get<std::string>())));
        content.emplace_back(table);
    } else {
        content.emplace_back(QString::fromStdString(arguments.at("names").at(0).get<std::string>()));
    }
    Network::Client().RaiseEvent(quint8(code), Value(content));
    return nullptr;
}

const Command commands[] = {{"board", Board},       {"drawPose", DrawPose},     {"touch", Touch},
                            {"scribble", Scribble}, {"badStrokes", BadStrokes}, {"strokeEvent", RaiseStrokeEvent}};

} // namespace
