/*
 * Ties sitting on a drawing chair to the board. The frame step watches the player sit down and
 * stand up, and shows or hides the quick-action button accordingly. A press sets the scene's
 * isDrawingSystemActive and, where there is a tablet image, lets it rise first; that image then
 * calls back to open the board. Opening and closing go through one pair of methods, which keep the
 * screen, the chair's streamed flag and the avatar's animation together.
 */
#include "client/content/whiteboard/DrawManager.h"

#include "client/content/whiteboard/DrawChair.h"
#include "client/content/whiteboard/DrawTabletImage.h"
#include "client/content/whiteboard/DrawingSystemManager.h"
#include "client/startup/language/LanguageDB.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/core/Log.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void DrawManager::OnCreate()
{
    if (const GameObject controller = GameObject::Find("SceneController", Inactive::Include))
        if (const Ref<SceneController> scene = controller.Get<SceneController>())
            sceneSettings = scene->sceneSettings.get();
    // OnStart repeats this test, so no button is made in such a scene even if it still runs.
    if (!sceneSettings || !sceneSettings->isDrawingSystemEnabled)
        Remove();
}

void DrawManager::OnStart()
{
    local = playerManager->IsLocal();
    if (!local || !sceneSettings || !sceneSettings->isDrawingSystemEnabled)
        return;
    PV = playerManager->View();
    goDrawingSystem = GameObject::FindWithTag("DrawingSystem", Inactive::Include);
    drawingSystemManager = goDrawingSystem ? goDrawingSystem.Get<DrawingSystemManager>() : nullptr;
    if (drawingSystemManager) {
        drawingSystemManager->uiParent = uiParent;
        drawingSystemManager->Close1 = uiPresentation;
        drawingSystemManager->Close2 = uiUserlist;
        drawingSystemManager->Close3 = uiNotif;
    }
    const QString tip =
        LanguageDB::GetText(TextFieldTypes::DrawingBoard_Text, LanguageSelectorObject::Shared().AppLanguageType());
    goDrawScreen = ButtonCreator::CreateButton(panelQuickActions, kButtonName, kButtonIcon, tip);
    goDrawScreen.OnClick(this, [this] { Toggle(); });
    goDrawScreen.SetActive(false);
}

void DrawManager::OnFrame()
{
    if (!local || !goDrawScreen)
        return;
    const bool shown = goDrawScreen.ActiveSelf();
    const Ref<SeatObjScript> seat = playerManager->seatObjScript;
    // The button's own state remembers whether this sitting was already handled, so the chair is
    // looked up and taken once and not on each frame.
    if (playerManager->isSitting && !shown && seat && seat->isDrawingChair) {
        goDrawScreen.SetActive(true);
        drawChair = seat->Object().Get<DrawChair>();
        playerManager->drawManager = this;
        TakeChair();
    } else if (!playerManager->isSitting && shown) {
        goDrawScreen.SetActive(false);
        // The board closes before the chair is let go, because closing still lowers the flag on
        // drawChair, which LeaveChair empties.
        CloseBoard();
        LeaveChair();
    }
    // The board's own way back to the game clears isDrawingSystemActive without coming through
    // here. This catches it on a later frame and ends the animation, the chair's flag and the
    // tablet; drawSystemEnabled then turns false, so it runs once.
    if (sceneSettings && !sceneSettings->isDrawingSystemActive && drawSystemEnabled)
        DisableDrawTabletUI();
}

void DrawManager::TakeChair()
{
    if (!drawChair)
        return;
    // EnableDrawTableUI calls this again, so ownership that was not obtained on sitting down is
    // requested once more when the board opens.
    if (NetworkView* view = drawChair->View(); view && !drawChair->OwnedHere())
        view->RequestOwnership();
}

void DrawManager::LeaveChair()
{
    if (!drawChair)
        return;
    drawChair->isDrawSystemEnabled = false;
    if (NetworkView* view = drawChair->View(); view && drawChair->OwnedHere()) {
        // When this client is itself the master, the view already sits where it should go and no
        // transfer is made.
        const int master = Network::Client().MasterActor();
        if (master != Network::Client().LocalActor())
            view->TransferOwnership(master);
    }
    drawChair = {};
}

void DrawManager::CloseBoard()
{
    if (sceneSettings)
        sceneSettings->isDrawingSystemActive = false;
    // While the tablet is still rising neither condition holds. The SetDraw(false) below is then
    // what cancels the pending opening.
    if (drawSystemEnabled || (drawingSystemManager && drawingSystemManager->Shown()))
        DisableDrawTabletUI();
    if (drawImageAnimator)
        drawImageAnimator->SetDraw(false);
}

void DrawManager::Toggle()
{
    if (!sceneSettings)
        return;
    const bool wasOn = sceneSettings->isDrawingSystemActive;
    sceneSettings->isDrawingSystemActive = !wasOn;
    if (wasOn) {
        // This also serves a second press during the rise: the board is not open yet, but closing
        // stops the tablet's timer through SetDraw(false).
        DisableDrawTabletUI();
        return;
    }
    if (drawImageAnimator)
        drawImageAnimator->SetDraw(true);
    else
        EnableDrawTableUI();
}

void DrawManager::EnableDrawTableUI()
{
    // With a tablet image this arrives some time after the press. If the flag was cleared
    // meanwhile, the board stays closed.
    if (!sceneSettings || !sceneSettings->isDrawingSystemActive)
        return;
    TakeChair();
    if (drawingSystemManager)
        drawingSystemManager->showDrawingElements();
    if (drawChair)
        drawChair->isDrawSystemEnabled = true;
    playerManager->RandomSittingDrawAnimation();
    drawSystemEnabled = true;
    Log::Info("The drawing board is open");
}

void DrawManager::DisableDrawTabletUI()
{
    if (drawingSystemManager)
        drawingSystemManager->hideDrawingElements();
    if (drawChair)
        drawChair->isDrawSystemEnabled = false;
    playerManager->DisableDrawAnimation();
    drawSystemEnabled = false;
    if (drawImageAnimator)
        drawImageAnimator->SetDraw(false);
    Log::Info("The drawing board is closed");
}
