/*
 * Connects a player's hub to the stage. JoinStage finds the shared stage state and gives the hub
 * its presenter controller; the calls that ask, leave or free the stage check for what it set up
 * before they act. Notices about a presenter are shown by the local player's hub alone.
 */
#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"

// The hub's part of the stage.

namespace {

constexpr float kNoticeSeconds = 4;

} // namespace

void PlayerManager::JoinStage()
{
    if (!sceneSettings || !sceneSettings->isPresentationSystemEnabled)
        return;
    if (const GameObject canvas = GameObject::Find(SlideSyncScript::kObjectName, Inactive::Include))
        slideSyncScript = canvas.Get<SlideSyncScript>();
    if (!slideSyncScript) {
        Log::Error("The scene has the presentation system but no stage state on \"" + SlideSyncScript::kObjectName
                   + "\"");
        return;
    }
    // The stage state must be set before this, because the controller copies slideSyncScript from
    // the hub once, in its OnStart.
    presentationManager = Object().GetOrAdd<PresentationManager>();
}

void PlayerManager::FreeStage()
{
    // Only the presenter's hub may clear the shared state; a call on another hub must not mark a
    // taken stage as free.
    if (isAnnouncer != 1 || !slideSyncScript)
        return;
    slideSyncScript->isSunucuOnScene = 0;
    slideSyncScript->slideModeOn = SlideSyncScript::None;
}

void PlayerManager::AnnouncerOnScene(QString name)
{
    if (IsLocal())
        ToastMessageController::Show(name + Localized(" sunucu oldu.", " is now the presenter."), kNoticeSeconds);
}

void PlayerManager::AnnouncerLeftScene(QString name)
{
    if (IsLocal())
        ToastMessageController::Show(name + Localized(" sunuculuğu bıraktı.", " stopped presenting."), kNoticeSeconds);
}

void PlayerManager::AssigneAnnouncer()
{
    // A banned visitor is never asked, whoever asks.
    if (!SenderMay(RoleControl::Stage) || !presentationManager || !slideSyncScript || PlayerInfoClass::banLevel != 0)
        return;
    if (slideSyncScript->isSunucuOnScene == 0)
        presentationManager->AskToPresent();
}

void PlayerManager::LeftPresenter()
{
    // A participant who is not presenting ignores the call, so no cleanup runs and no leaving
    // notice follows.
    if (SenderMay(RoleControl::Stage) && presentationManager && isAnnouncer == 1)
        presentationManager->LeftTobePresenter();
}
