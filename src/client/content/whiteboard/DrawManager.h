#pragma once

#include "client/world/seats/DrawingSeat.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class DrawChair;
class DrawTabletImage;
class DrawingSystemManager;
class NetworkView;
class PlayerManager;
class SceneSettings;
Q_MOC_INCLUDE("client/content/whiteboard/DrawChair.h")
Q_MOC_INCLUDE("client/content/whiteboard/DrawTabletImage.h")
Q_MOC_INCLUDE("client/content/whiteboard/DrawingSystemManager.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The local player's way to the whiteboard: seated on a drawing chair, the player gets a quick-action button that
/// raises a tablet and opens the board, and presses it again to close it. The player takes the chair's view while
/// seated, so that the chair tells the others when the board is open, and gives it back on standing up. It removes
/// itself in scenes without the board, and does nothing on remote players' copies.
class DrawManager : public Component, public DrawingSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)
    SCENE_OBJECT(GameObject, panelQuickActions)
    SCENE_OPTIONAL_REF(DrawTabletImage, drawImageAnimator)
    // The player's interface that the board covers
    SCENE_OPTIONAL_OBJECT(GameObject, uiParent)
    SCENE_OPTIONAL_OBJECT(GameObject, uiPresentation)
    SCENE_OPTIONAL_OBJECT(GameObject, uiUserlist)
    SCENE_OPTIONAL_OBJECT(GameObject, uiNotif)

public:
    static constexpr auto kButtonName = "BTN_OpenDrawSystem";
    static constexpr auto kButtonIcon = "icon:edit";

    QPointer<SceneSettings> sceneSettings;
    Ref<NetworkView> PV;
    Button goDrawScreen;
    bool drawSystemEnabled = false;
    GameObject goDrawingSystem;
    Ref<DrawingSystemManager> drawingSystemManager;
    Ref<DrawChair> drawChair;

    Q_INVOKABLE void Toggle();
    Q_INVOKABLE void EnableDrawTableUI();
    Q_INVOKABLE void DisableDrawTabletUI();

    // What the hub calls when its player stands up
    void HideDrawing() override { CloseBoard(); }
    void ReleaseChair() override { LeaveChair(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void TakeChair();
    /// Gives the chair's view back to the room's master and forgets the chair.
    void LeaveChair();
    void CloseBoard();

    bool local = false;
};
