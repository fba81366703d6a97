#include "client/startup/language/LanguageDB.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace {

void Show(const GameObject& object, bool shown)
{
    if (object)
        object.SetActive(shown);
}

void Show(const Button& button, bool shown)
{
    if (button)
        button.SetActive(shown);
}

/// The selfie name: a fresh number for every shot, so that none overwrites another.
QString SelfieName()
{
    return QString("QuorlinSeflie%1.png").arg(Random::Range(0, PlayerManager::kSelfieNumberLimit));
}

} // namespace

void PlayerManager::TakeSelfieButtonEvent()
{
    Show(takeSelfieButton, false);
    if (uiActions) {
        Show(uiActions->goTakeSelfie, true);
        Show(uiActions->goSelfieBack, true);
    }
    if (personControllerScript)
        Show(personControllerScript->selfieCamera, true);
    Show(selfiePanel, true);
}

void PlayerManager::SaveSelfieButtonEvent()
{
    // The picture is what the selfie camera sees, without the interface or a tooltip over it.
    const GameObject tooltips = GameObject::Find("TooltipCanvas");
    const bool interfaceShown = playerUI && playerUI.ActiveSelf();
    const bool tooltipsShown = tooltips && tooltips.ActiveSelf();
    Show(playerUI, false);
    Show(tooltips, false);
    QImage shot = Screen::Capture().convertToFormat(QImage::Format_RGB888);
    Show(playerUI, interfaceShown);
    Show(tooltips, tooltipsShown);

    lastSelfiePath.clear();
    if (shot.isNull())
        Log::Warning("The selfie camera gave no picture");
    else
        lastSelfiePath = Device::Current().SaveToGallery(shot, QString(kSelfieAlbum) + "/" + SelfieName());
    if (!shot.isNull() && lastSelfiePath.isEmpty())
        Log::Warning("The selfie could not be saved");
    if (previewImage && !shot.isNull()) {
        previewImage.SetImage(shot);
        previewImage.SetActive(true);
    }
    if (uiActions) {
        Show(uiActions->goTakeSelfie, false);
        Show(uiActions->goSelfieBack, false);
        Show(uiActions->shutterEffect, true);
    }
    CallLater(kSelfieShutterSeconds, &PlayerManager::SaveSelfieDelay);
}

void PlayerManager::SaveSelfieDelay()
{
    Show(takeSelfieButton, true);
    if (personControllerScript)
        Show(personControllerScript->selfieCamera, false);
    if (uiActions)
        Show(uiActions->shutterEffect, false);
    Show(previewImage, false);
    Show(selfiePanel, false);
    if (lastSelfiePath.isEmpty())
        return;
    const GameObject toast = Instantiate("PFB_Panel_Toast", uiCanvas ? uiCanvas : playerUI);
    if (const Ref<ToastMessageController> controller = toast ? toast.Get<ToastMessageController>() : nullptr) {
        controller->destroyTime = kSelfieToastSeconds;
        controller->toastMessageText.SetText(LanguageDB::GetText(TextFieldTypes::MobileSelfieFeedback_Test,
                                                                 LanguageSelectorObject::Shared().AppLanguageType()));
    }
}

void PlayerManager::CloseSelfieScreen()
{
    Show(takeSelfieButton, true);
    if (uiActions) {
        Show(uiActions->goTakeSelfie, false);
        Show(uiActions->goSelfieBack, false);
    }
    if (personControllerScript)
        Show(personControllerScript->selfieCamera, false);
    Show(selfiePanel, false);
}
