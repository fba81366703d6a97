#pragma once

#include "engine/scene/Component.h"

#include <QVector2D>
#include <QVector3D>

class GameManager;
Q_MOC_INCLUDE("client/content/whiteboard/GameManager.h")

/// Pans the board's drawing camera: one finger or the left button with the Hand tool, or the right button with any
/// tool. Lifted after a quick drag, the board glides on. The camera may range only as far as the zoom lets it: at
/// the initial size it stays put.
class CameraDrag : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GameManager, gameManager)
    SCENE_VALUE(float, speed, 10)

public:
    static constexpr float kGlide = 5;

    static inline bool isRunning = false;
    static inline bool touchBegan = false;
    static inline bool isCameraDraging = false;

    float maxSpeed = 10;
    QVector3D currentTouchPosition, previousTouchPosition, firstTouchPosition, offset, targetCameraPosition;
    QVector2D xClamp, yClamp;
    float initialOrthographicSize = 5;
    float difference = 0;
    bool rightClickBegan = false;

    QVector3D GetTargetPosition() const { return targetCameraPosition; }

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void TouchStep();
    void Begin(QVector2D screen);
    void Move(QVector2D screen);
    void End();
    QVector3D FingerPoint(QVector2D screen) const;
    bool HandTool() const;
};
