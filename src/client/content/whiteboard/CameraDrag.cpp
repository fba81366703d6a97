/*
 * Turns mouse and touch input into panning of the board's view. OnFrame feeds presses, moves and
 * releases to Begin, Move and End, which only record positions; OnLateFrame works out a target
 * from them, eases the view towards it and keeps it in range. The static flags are shared with
 * CameraZoom, which pauses panning while a zoom button is held and tells TouchStep about pinches.
 */
#include "client/content/whiteboard/CameraDrag.h"

#include "client/content/whiteboard/CameraZoom.h"
#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/Tool.h"
#include "engine/input/Input.h"

void CameraDrag::OnStart()
{
    // Keeps the scene's speed, because End lowers the working one. The static flags are reset too,
    // as they outlive the component.
    maxSpeed = speed;
    isRunning = touchBegan = isCameraDraging = false;
    if (gameManager->surface) {
        initialOrthographicSize = gameManager->surface->OrthographicSize();
        targetCameraPosition = QVector3D(gameManager->surface->Center(), 0);
    }
}

bool CameraDrag::HandTool() const
{
    return gameManager->currentTool && gameManager->currentTool->feature == Tool::ToolFeature::Hand;
}

QVector3D CameraDrag::FingerPoint(QVector2D screen) const
{
    // Screen pixels in units of the drawing camera, so that the board follows the finger.
    const BoardSurface* surface = gameManager->surface;
    const float half = surface ? float(surface->height()) / 2 : 1;
    const float unit = surface && half > 0 ? surface->OrthographicSize() / half : 0.01f;
    return QVector3D(screen * unit, 0);
}

void CameraDrag::Begin(QVector2D screen)
{
    touchBegan = true;
    speed = maxSpeed;
    currentTouchPosition = previousTouchPosition = firstTouchPosition = FingerPoint(screen);
    // How far the finger is from the view's centre. All three positions start equal, so a press
    // without movement gives no glide.
    offset = currentTouchPosition - QVector3D(gameManager->surface->Center(), 0);
}

void CameraDrag::Move(QVector2D screen)
{
    isCameraDraging = true;
    previousTouchPosition = currentTouchPosition;
    currentTouchPosition = FingerPoint(screen);
}

void CameraDrag::End()
{
    // A speed below the maximum also tells OnLateFrame to keep steering towards the target after
    // the release. The push is five times the last step: a step of 0.1 units carries the board 0.5
    // further.
    speed = maxSpeed * 0.5f;
    const QVector3D push = kGlide * (currentTouchPosition - previousTouchPosition);
    currentTouchPosition += QVector3D(push.x(), push.y(), 0);
    isCameraDraging = touchBegan = rightClickBegan = false;
}

void CameraDrag::OnFrame()
{
    if (!GameManager::pointerInDrawArea || !gameManager->surface)
        return;
    if (Input::MouseButtonDown(Qt::RightButton)) {
        isRunning = true;
        rightClickBegan = true;
        Begin(Input::MousePosition());
    }
    if (!isRunning)
        return;
    const std::vector<Touch>& touches = Input::Touches();
    // The frame in which the left button goes up counts as well, so that the release reaches End
    // even when touches are reported.
    const bool mouseTouch = Input::MouseButton(Qt::LeftButton) || Input::MouseButtonUp(Qt::LeftButton);
    if (!mouseTouch && !touches.empty()) {
        TouchStep();
        return;
    }
    if (Input::MouseButtonDown(Qt::LeftButton))
        Begin(Input::MousePosition());
    if (touchBegan && (Input::MouseButtonUp(Qt::LeftButton) || Input::MouseButtonUp(Qt::RightButton))) {
        // Read before End, which clears it. The right button switched panning on for any tool, so
        // it goes off again unless the Hand tool is chosen.
        const bool right = rightClickBegan;
        End();
        if (right && !HandTool())
            isRunning = false;
        return;
    }
    if (touchBegan)
        Move(Input::MousePosition());
}

void CameraDrag::TouchStep()
{
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1 || CameraZoom::isCameraZooming)
        return;
    const Touch& touch = touches.front();
    switch (touch.phase) {
    case Touch::Phase::Began: Begin(touch.position); break;
    case Touch::Phase::Moved:
        // After a pinch the remaining finger may be far from the recorded positions, so its first
        // move begins a new drag instead of making the board jump.
        if (CameraZoom::zoomStartedBefore) {
            CameraZoom::zoomStartedBefore = false;
            Begin(touch.position);
        } else {
            Move(touch.position);
        }
        break;
    case Touch::Phase::Ended:
        if (!CameraZoom::zoomStartedBefore)
            End();
        break;
    case Touch::Phase::Stationary: break;
    }
}

void CameraDrag::OnLateFrame()
{
    BoardSurface* surface = gameManager->surface;
    if (!surface)
        return;
    // The range grows with the distance from the initial size: from 5 to 3 it is 2, so with an
    // aspect of 2 the centre may go 4 units sideways and 2 up or down from the board's origin. At
    // the initial size it is 0.
    difference = initialOrthographicSize - CameraZoom::currentOrthographicSize;
    const float range = std::abs(difference);
    xClamp = {-range * surface->Aspect(), range * surface->Aspect()};
    yClamp = {-range, range};
    const QVector2D camera = surface->Center();
    if (touchBegan || speed < maxSpeed) {
        // This equals the centre at the press minus the finger's travel. With the centre at 1, a
        // press at 4 and the finger now at 6, the offset is 3 and the target 4 - 2 - 3 = -1.
        targetCameraPosition = firstTouchPosition - (currentTouchPosition - firstTouchPosition) - offset;
    } else {
        targetCameraPosition = QVector3D(camera, 0);
    }
    // The part of the remaining way covered this frame, 0.2 at speed 10 and 0.02 seconds; the cap
    // of 1 prevents overshooting after a long frame.
    const float share = qMin(1.0f, speed * Time::Delta());
    QVector2D next = camera + (targetCameraPosition.toVector2D() - camera) * share;
    // At an edge the drag is rebased so that the target equals the clamped centre. When the finger
    // turns back, the board follows at once instead of first undoing the travel beyond the edge.
    if (next.x() <= xClamp.x() || next.x() >= xClamp.y()) {
        next.setX(qBound(xClamp.x(), next.x(), xClamp.y()));
        firstTouchPosition.setX(currentTouchPosition.x());
        offset.setX(currentTouchPosition.x() - next.x());
    }
    if (next.y() <= yClamp.x() || next.y() >= yClamp.y()) {
        next.setY(qBound(yClamp.x(), next.y(), yClamp.y()));
        firstTouchPosition.setY(currentTouchPosition.y());
        offset.setY(currentTouchPosition.y() - next.y());
    }
    surface->SetView(next, surface->OrthographicSize());
}
