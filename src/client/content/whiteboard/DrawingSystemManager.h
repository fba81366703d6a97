#pragma once

#include "engine/scene/Component.h"

class GameManager;
Q_MOC_INCLUDE("client/content/whiteboard/GameManager.h")

/// The board's screen: shows and hides its interface, its drawing canvas and its cameras, and keeps the parts of the
/// player's interface that the board covers out of the way while it shows. It sits on the scene's object tagged
/// "DrawingSystem".
class DrawingSystemManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GameManager, gameManager)
    SCENE_OBJECT(GameObject, uiCanvas)
    SCENE_OPTIONAL_OBJECT(GameObject, drawCanvas)
    SCENE_OPTIONAL_OBJECT(GameObject, cameras)
    SCENE_STATE(bool, clickDraw, false)

public:
    /// How long the board's interface shows at start, so that it sets itself up before anyone opens it.
    static constexpr float kWarmUpSeconds = 0.2f;

    /// Parts of the local player's interface that the board covers; the last is shown beside the board only while
    /// it holds something.
    GameObject Close1, Close2, Close3;
    GameObject uiParent;

    Q_INVOKABLE void showDrawingElements();
    Q_INVOKABLE void hideDrawingElements();
    Q_INVOKABLE void BackToTheGame();
    bool Shown() const { return shown; }

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    Routine WarmUp();
    void ShowParts(bool board);

    bool shown = false;
};
