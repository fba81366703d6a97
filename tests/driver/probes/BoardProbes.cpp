#include "client/world/notes/NoteAreaController.h"
#include "driver/Command.h"
#include "engine/render/CameraLens.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"
#include "engine/render/Viewport.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The scene's note boards: name, note, author, whether taken, the owning actor, and where the board's face is on the
/// screen in window pixels from the top left (with "inFront" false when it lies behind the camera).
Json Notes(const Json&)
{
    Json boards = Json::array();
    const Ref<CameraLens> camera = CameraLens::Main();
    for (const Ref<NoteAreaController>& board : FindComponents<NoteAreaController>()) {
        const GameObject face = board->Object().FindChild("NoteFace");
        const QVector3D at = camera && face ? camera->WorldToScreen(face.Position()) : QVector3D(0, 0, -1);
        const QPointF window = Screen::ToWindow(at.toVector2D());
        boards.push_back({{"name", board->Object().Name()},
                          {"note", board->inputText.Text()},
                          {"author", board->playerName.Text()},
                          {"taken", board->ownerActive},
                          {"owner", board->thisPhotonView->OwnerActor()},
                          {"x", window.x()},
                          {"y", window.y()},
                          {"inFront", at.z() > 0}});
    }
    return boards;
}

/// The render quality in force: its level and what the view does with it.
Json Quality(const Json&)
{
    const RenderQuality::Profile profile = RenderQuality::Current();
    const QQuickItem* view = nullptr;
    for (const QQuickItem* item : Viewport::Current().Window().contentItem()->childItems())
        if (item->inherits("QQuick3DViewport"))
            view = item;
    const QObject* environment = view ? view->property("environment").value<QObject*>() : nullptr;
    return {{"level", RenderQuality::CurrentLevel()},
            {"renderScale", profile.renderScale},
            {"viewWidth", view ? view->width() : 0.0},
            {"antialiasing", environment ? environment->property("antialiasingMode").toInt() : -1},
            {"shadows", profile.shadows},
            {"lodBias", profile.lodBias}};
}

const Command commands[] = {{"notes", Notes}, {"quality", Quality}};

} // namespace
