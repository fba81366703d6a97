/*
 * Runs the presenter's slide buttons from choosing a file to closing it. UploadPdfButton hands the
 * choice to the uploader and returns; the outcome is picked up later by the per-frame methods,
 * which watch the uploader's flags and slideModeOn. SlideControls swaps in the slide buttons once
 * the slides are shown, UploadError puts the upload button back after a failure, and ShowPreview
 * keeps the presenter's page picture current.
 */
#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/uploads/FileUploaderScript.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/scene/Scenes.h"

void PresentationManager::UploadPdfButton()
{
    if (!fileUploaderScript)
        return;
    if (playerManager->pdfLoadingBar)
        fileUploaderScript->pdfLoadingBar = playerManager->pdfLoadingBar.Get<PdfLoadingBar>();
    fileUploaderScript->selectAndUploadSlideFile(kSlideBucket);
    // The presenter cannot end the presentation from the bar while a file is under way. The button
    // comes back through SlideControls when the slides show, or through RestoreUploadButtons when
    // the upload fails.
    if (goEndPresenetation)
        goEndPresenetation.SetActive(false);
    if (pdfViewAnnouncerCam)
        pdfViewAnnouncerCam.SetActive(true);
}

void PresentationManager::EndPdfButton()
{
    // The mode has to change along with the hiding: were it still Shown, SlideControls would find
    // the preview hidden and bring all the controls back on its next run.
    slideSyncScript->slideModeOn = SlideSyncScript::None;
    HideSlideControls();
    if (goUploadPdf)
        goUploadPdf.SetActive(true);
    // A running webcam or screen share keeps the end button hidden.
    if (goEndPresenetation && !slideSyncScript->webcamShareStarted && !slideSyncScript->screenShareStarted)
        goEndPresenetation.SetActive(true);
}

void PresentationManager::HideSlideControls()
{
    // The buttons are converted to GameObject so that one loop can handle them together with the
    // plain objects.
    for (const GameObject& hidden : {GameObject(pdfViewImage), GameObject(goEndPdf), GameObject(goNextSlide),
                                     GameObject(goPreviousSlide), pdfViewAnnouncerCam}) {
        if (hidden)
            hidden.SetActive(false);
    }
}

void PresentationManager::OpenCountdown()
{
    if (playerManager->playerUI)
        Instantiate("PFB_Panel_CountDownPopup", playerManager->playerUI);
}

void PresentationManager::SlideControls()
{
    if (fileUploaderScript && fileUploaderScript->fileIsUploading && goUploadPdf)
        goUploadPdf.SetActive(false);
    if (playerManager->isAnnouncer != 1 || slideSyncScript->slideModeOn != SlideSyncScript::Shown)
        return;
    // The hidden preview marks that the swap is still to be done. Once it is active this block is
    // skipped, so button changes made by other methods are not overwritten on every frame.
    if (pdfViewImage && !pdfViewImage.ActiveSelf()) {
        for (const GameObject& shown : {GameObject(pdfViewImage), GameObject(goNextSlide), GameObject(goPreviousSlide),
                                        GameObject(goEndPdf), GameObject(goEndPresenetation)}) {
            if (shown)
                shown.SetActive(true);
        }
        if (goUploadPdf)
            goUploadPdf.SetActive(false);
    }
}

void PresentationManager::RestoreUploadButtons(bool strict)
{
    // This also ends the refused-file case in UploadError, whose condition needs a mode other than
    // None; otherwise the popup would open again on every frame.
    slideSyncScript->slideModeOn = SlideSyncScript::None;
    if (goUploadPdf && playerManager->isAnnouncer == 1)
        goUploadPdf.SetActive(true);
    HideSlideControls();
    const bool sharing = slideSyncScript->webcamShareStarted || slideSyncScript->screenShareStarted;
    // An upload can fail after the presenter has left the stage, hence the isAnnouncer test. With
    // strict set, a running share keeps the button hidden: strict and a webcam on air leave it as
    // it is, while the same webcam without strict shows it.
    if (goEndPresenetation && playerManager->isAnnouncer == 1 && (!strict || !sharing))
        goEndPresenetation.SetActive(true);
}

void PresentationManager::ShowPreview()
{
    const PdfViewer& viewer = *slideSyncScript->pdfViewer;
    // The picture is set only when the viewer's revision has changed, not on every frame. The
    // revision is not recorded while the picture is absent, so a picture that turns up later still
    // gets the current page.
    if (!previewPicture || viewer.Revision() == previewRevision)
        return;
    previewRevision = viewer.Revision();
    previewPicture.SetImage(viewer.Page());
}

void PresentationManager::UploadError()
{
    // These two kinds of scene hold the end button back while a share runs.
    const bool strict = sceneSettings->isAllSilentModeEnabled || sceneSettings->isWorkshopPresentationModeEnabled;
    QString message;
    if (fileUploaderScript && fileUploaderScript->isCancelledOnUpload) {
        // A cancelled or refused choice: the uploader has said why, and the presenter may try again.
        fileUploaderScript->isCancelledOnUpload = false;
        RestoreUploadButtons(strict);
        return;
    }
    // Each uploader flag is cleared as it is read, so one failure is handled once. A cancelled
    // choice is looked at first and returns without the popup; an error goes on to show it.
    if (fileUploaderScript && fileUploaderScript->isErrorOnUpload) {
        fileUploaderScript->isErrorOnUpload = false;
        message = fileUploaderScript->uploadErrorText;
    } else if (playerManager->isAnnouncer == 1 && slideSyncScript->slideModeOn != SlideSyncScript::None
               && !slideSyncScript->refusedLink.isEmpty()
               && slideSyncScript->refusedLink == slideSyncScript->uploadedFileUrl) {
        // A slide file that turned out not to be a PDF document on the presenter's own viewer.
        message = LanguageSelectorObject::Shared().pick("Bu dosya bir PDF belgesi değil.",
                                                        "This file is not a PDF document.");
    } else
        return;
    // The buttons are restored before the popup is looked for, so the presenter can go on even
    // where there is no popup.
    RestoreUploadButtons(strict);
    if (!uploadErrorCanvas)
        return;
    // With an empty message the popup keeps the text it already has.
    if (const Label text = uploadErrorCanvas.FindChild("PopupText"); text && !message.isEmpty())
        text.SetText(message);
    uploadErrorCanvas.SetActive(true);
}
