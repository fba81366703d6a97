/*
 * Turns a left click into a ray from the camera and hands the visitor's note and name to the board
 * it hits. The press is looked for once a frame, and the board itself decides what the click does.
 */
#include "client/world/notes/NoteInputManager.h"

#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/notes/NoteAreaController.h"
#include "client/world/player/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraLens.h"

void NoteInputManager::OnFrame()
{
    if (!Input::MouseButtonDown(Qt::LeftButton))
        return;
    const QVector2D point = Input::MousePosition();
    if (Input::OverInterface(point))
        return;
    ClickAt(point);
}

bool NoteInputManager::ClickAt(QVector2D point)
{
    // Without a zoom camera, or with one that carries no lens, the main camera serves.
    Ref<CameraLens> lens = zoomCamera ? zoomCamera.Get<CameraLens>() : Ref<CameraLens>();
    if (!lens)
        lens = CameraLens::Main();
    if (!lens)
        return false;
    const std::optional<RayHit> hit = Physics::Raycast(lens->ScreenPointToRay(point), kReach);
    if (!hit || !hit->object || hit->object.Tag() != NoteAreaController::kTag)
        return false;
    const Ref<NoteAreaController> board = hit->object.GetInParent<NoteAreaController>();
    if (!board)
        return false;
    // A missing field gives an empty note, and the board is clicked all the same.
    const QString note = inputNote ? inputNote.Text().trimmed() : QString();
    board->Clicked(note, playerManager ? playerManager->playerName : QString());
    // True means a board was hit, even if it ignored the click.
    return true;
}
