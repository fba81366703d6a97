/*
 * Builds the presenter's buttons in the quick-action bar. CreateButtons goes through a fixed list,
 * and CreateButton looks up each tooltip, turns the sprite name into a glyph, links the press to a
 * method of the controller and leaves the button hidden. Nothing here shows a button again: the
 * slide and share methods do that as the presentation moves on.
 */
#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/language/LanguageDB.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"

namespace {

/// The glyph that stands for each presenter sprite.
QString Glyph(const QString& sprite)
{
    // Built once, on the first call. A name that is not in the table still gives a usable icon:
    // "SPR_EndPDF" becomes "icon:cancel_presentation", an unlisted name "icon:help".
    static const QHash<QString, QString> glyphs = {
        {"SPR_ShareScreen", "screen_share"},
        {"SPR_StopShareScreen", "stop_screen_share"},
        {"SPR_ShareCam", "videocam"},
        {"SPR_StopCamShare", "videocam_off"},
        {"SPR_UploadPDF", "upload_file"},
        {"SPR_UploadQUIZ", "quiz"},
        {"SPR_EndPDF", "cancel_presentation"},
        {"SPR_EndPresentation", "logout"},
        {"SPR_PrevSlide", "navigate_before"},
        {"SPR_NextSlide", "navigate_next"},
        {"SPR_CountDown", "timer"},
    };
    return "icon:" + glyphs.value(sprite, "help");
}

} // namespace

Button PresentationManager::CreateButton(const QString& name, const QString& sprite, int textKey,
                                         void (PresentationManager::*press)())
{
    // The text is looked up once, in the language set at this moment, and nothing here updates it
    // later.
    const QString tip =
        LanguageDB::GetText(TextFieldTypes(textKey), LanguageSelectorObject::Shared().AppLanguageType());
    const Button button = ButtonCreator::CreateButton(panelQuickActionsObj, name, Glyph(sprite), tip);
    // A null press leaves the button without a handler, for callers that attach their own.
    if (press)
        button.OnClick(this, [this, press] { (this->*press)(); });
    button.SetActive(false);
    return button;
}

void PresentationManager::CreateButtons()
{
    // Returning here leaves all the button members empty, which is why the code that shows or
    // hides them tests them first.
    if (!panelQuickActionsObj) {
        Log::Warning("The player has no quick-action bar; the presenter has no buttons");
        return;
    }
    using Text = TextFieldTypes;
    goShareScreen = CreateButton("BTN_ShareScreen", "SPR_ShareScreen", int(Text::ShareScren_Text),
                                 &PresentationManager::ShareScreenButton);
    goStopScreenShare = CreateButton("BTN_StopScreenShare", "SPR_StopShareScreen", int(Text::StopSharing_Text),
                                     &PresentationManager::StopScreenShare);
    goShareCam = CreateButton("BTN_ShareWebcam", "SPR_ShareCam", int(Text::OpenWebcam_Text),
                              &PresentationManager::ShareWebcamButton);
    goStopCamShare = CreateButton("BTN_StopWebcam", "SPR_StopCamShare", int(Text::CloseWebcam_Text),
                                  &PresentationManager::StopWebcamButton);
    goUploadPdf = CreateButton("BTN_UploadPdf", "SPR_UploadPDF", int(Text::PresentPDF_Text),
                               &PresentationManager::UploadPdfButton);
    goOpenQtool = CreateButton("BTN_OpenQTool", "SPR_UploadQUIZ", int(Text::OpenQuestionTool_Text),
                               &PresentationManager::OpenQuizTool);
    goEndPdf = CreateButton("BTN_EndPdf", "SPR_EndPDF", int(Text::ClosePDF_Text), &PresentationManager::EndPdfButton);
    goEndPresenetation = CreateButton("BTN_EndPresentation", "SPR_EndPresentation", int(Text::StopPresenting_Text),
                                      &PresentationManager::StopPresentingButton);
    // The slide buttons act on the slide script, and CreateButton only takes methods of this
    // class, so they pass null and get their handlers below. The script is read from the member at
    // each press, not captured now.
    goPreviousSlide = CreateButton("BTN_PreviousSlide", "SPR_PrevSlide", int(Text::PreviousSlide_Text), nullptr);
    goNextSlide = CreateButton("BTN_EndNextSlide", "SPR_NextSlide", int(Text::NextSlide_Text), nullptr);
    goPreviousSlide.OnClick(this, [this] { slideSyncScript->previousPage(); });
    goNextSlide.OnClick(this, [this] { slideSyncScript->nextSlide(); });
    // In scenes without the countdown goCountDown stays empty.
    if (sceneSettings->isCountDownEnabled)
        goCountDown = CreateButton("BTN_EndNextSlide", "SPR_CountDown", int(Text::StartCountdown_Text),
                                   &PresentationManager::OpenCountdown);
}
