/*
 * Zooms the board's view by pinch, wheel and held buttons. Input works on currentOrthographicSize,
 * the size aimed at, and OnLateFrame limits it and eases the surface's real size towards it.
 * CameraDrag reads that aim for its range and the pinch flags to stay out of the way, while the
 * button handlers here switch its panning off and on.
 */
#include "client/content/whiteboard/CameraZoom.h"

#include "client/content/whiteboard/CameraDrag.h"
#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/Tool.h"
#include "engine/input/Input.h"

void CameraZoom::OnStart()
{
    isRunning = true;
    isCameraZooming = zoomStartedBefore = zoomInPress = zoomOutPress = false;
    twoTouchesOrMoreDetected = false;
    if (gameManager->surface)
        currentOrthographicSize = initialOrthographicSize = gameManager->surface->OrthographicSize();
}

bool CameraZoom::HandTool() const
{
    return gameManager->currentTool && gameManager->currentTool->feature == Tool::ToolFeature::Hand;
}

void CameraZoom::OnFrame()
{
    if (!isRunning)
        return;
    // Fingers carry no hover, so a pinch counts wherever the board has the touches; the wheel needs the pointer over
    // the drawing.
    Pinch();
    if (!GameManager::pointerInDrawArea)
        return;
    if (enableWheelZoom) {
        // Only the direction of the scroll counts; its amount does not change the step.
        const float scroll = Input::Scroll();
        if (scroll > 0)
            ZoomIn(kWheelZoom);
        else if (scroll < 0)
            ZoomOut(kWheelZoom);
    }
}

void CameraZoom::Pinch()
{
    const std::vector<Touch>& touches = Input::Touches();
    // Ends the pinch but leaves zoomStartedBefore set, since CameraDrag needs it to restart its
    // drag when one finger moves on.
    if (touches.size() < 2) {
        twoTouchesOrMoreDetected = false;
        isCameraZooming = false;
        return;
    }
    zoomStartedBefore = true;
    isCameraZooming = true;
    firstTouchPosition = touches[0].position;
    secondTouchPosition = touches[1].position;
    currentDistance = firstTouchPosition.distanceToPoint(secondTouchPosition);
    // The first frame of a pinch only takes the starting distance, so the offset is 0 and the size
    // does not jump.
    if (!twoTouchesOrMoreDetected) {
        twoTouchesOrMoreDetected = true;
        initialDistance = currentDistance;
    }
    offset = initialDistance - currentDistance;
    if (offset != 0) {
        currentOrthographicSize += offset * factor;
        // The next frame measures from here, so each change counts once. Fingers going from 200 to
        // 220 apart give -20, and holding them there then gives 0.
        initialDistance = currentDistance;
    }
}

void CameraZoom::OnLateFrame()
{
    BoardSurface* surface = gameManager->surface;
    if (!surface || !isRunning)
        return;
    // Limits the aim whatever input moved it; x is the smallest size and y the largest.
    currentOrthographicSize = qBound(cameraScope.x(), currentOrthographicSize, cameraScope.y());
    const float size = surface->OrthographicSize();
    const float share = qMin(1.0f, speed * Time::Delta());
    float next = size + (currentOrthographicSize - size) * share;
    // Easing alone approaches the aim in ever smaller steps, each of which makes the surface
    // rebuild its cache. Once the sizes are equal, SetView has nothing to do.
    if (std::abs(next - currentOrthographicSize) < 1e-4f)
        next = currentOrthographicSize;
    surface->SetView(surface->Center(), next);
    if (zoomInPress)
        ZoomIn(kButtonZoom);
    if (zoomOutPress)
        ZoomOut(kButtonZoom);
}

void CameraZoom::OnZoomInPress()
{
    zoomInPress = true;
    // With the Hand tool the held press would also drag the board, so panning pauses until the
    // release.
    if (HandTool())
        CameraDrag::isRunning = false;
}

void CameraZoom::OnZoomInPressRelease()
{
    zoomInPress = false;
    if (HandTool())
        CameraDrag::isRunning = true;
}

void CameraZoom::OnZoomOutPress()
{
    zoomOutPress = true;
    // Stops panning with any tool, a drag of the right button included; the release turns it on
    // again just for the Hand tool.
    CameraDrag::isRunning = false;
}

void CameraZoom::OnZoomOutPressRelease()
{
    zoomOutPress = false;
    if (HandTool())
        CameraDrag::isRunning = true;
}
