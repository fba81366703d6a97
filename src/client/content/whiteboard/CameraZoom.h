#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QVector2D>

class BoardSurface;
class GameManager;
Q_MOC_INCLUDE("client/content/whiteboard/GameManager.h")

/// Zooms the board's drawing camera: a pinch of two fingers, the mouse wheel, or the zoom buttons held down. The
/// camera's size eases toward a target kept between the scope's two bounds.
class CameraZoom : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GameManager, gameManager)
    /// The smallest and largest orthographic size.
    SCENE_VALUE(QVector2D, cameraScope, 2, 5)
    SCENE_VALUE(float, speed, 5)
    SCENE_VALUE(bool, enableWheelZoom, true)

public:
    static constexpr float kWheelZoom = 1200;
    static constexpr float kButtonZoom = 500;

    static inline float factor = 0.01f;
    static inline float currentOrthographicSize = 5;
    static inline float initialOrthographicSize = 5;
    static inline bool isRunning = false;
    static inline bool isCameraZooming = false;
    static inline bool zoomStartedBefore = false;
    static inline bool zoomInPress = false;
    static inline bool zoomOutPress = false;

    QVector2D firstTouchPosition, secondTouchPosition;
    float currentDistance = 0, initialDistance = 0, offset = 0;
    bool twoTouchesOrMoreDetected = false;

    static void ResetZoom() { currentOrthographicSize = initialOrthographicSize; }
    static void ZoomIn(float value) { currentOrthographicSize -= factor * value * Time::Delta(); }
    static void ZoomOut(float value) { currentOrthographicSize += factor * value * Time::Delta(); }

    Q_INVOKABLE void OnZoomInPress();
    Q_INVOKABLE void OnZoomInPressRelease();
    Q_INVOKABLE void OnZoomOutPress();
    Q_INVOKABLE void OnZoomOutPressRelease();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void Pinch();
    bool HandTool() const;
};
