#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/scene/Scenes.h"

void PresentationManager::UploadPdfButton()
{
    if (goEndPresenetation)
        goEndPresenetation.SetActive(false);
    if (pdfViewAnnouncerCam)
        pdfViewAnnouncerCam.SetActive(true);
}

void PresentationManager::EndPdfButton()
{
    slideSyncScript->slideModeOn = SlideSyncScript::None;
    HideSlideControls();
    if (goUploadPdf)
        goUploadPdf.SetActive(true);
    if (goEndPresenetation && !slideSyncScript->webcamShareStarted && !slideSyncScript->screenShareStarted)
        goEndPresenetation.SetActive(true);
}

void PresentationManager::HideSlideControls()
{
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
    if (playerManager->isAnnouncer != 1 || slideSyncScript->slideModeOn != SlideSyncScript::Shown)
        return;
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

void PresentationManager::ShowPreview()
{
    const PdfViewer& viewer = *slideSyncScript->pdfViewer;
    if (!previewPicture || viewer.Revision() == previewRevision)
        return;
    previewRevision = viewer.Revision();
    previewPicture.SetImage(viewer.Page());
}

void PresentationManager::UploadError()
{
    // A slide file that turned out not to be a PDF document is refused on the presenter's own viewer.
    const bool refused = playerManager->isAnnouncer == 1 && slideSyncScript->slideModeOn != SlideSyncScript::None
                         && !slideSyncScript->refusedLink.isEmpty()
                         && slideSyncScript->refusedLink == slideSyncScript->uploadedFileUrl;
    if (!refused)
        return;
    slideSyncScript->slideModeOn = SlideSyncScript::None;
    if (goUploadPdf)
        goUploadPdf.SetActive(true);
    HideSlideControls();
    const bool sharing = slideSyncScript->webcamShareStarted || slideSyncScript->screenShareStarted;
    const bool strict = sceneSettings->isAllSilentModeEnabled || sceneSettings->isWorkshopPresentationModeEnabled;
    if (goEndPresenetation && (!strict || !sharing))
        goEndPresenetation.SetActive(true);
    if (uploadErrorCanvas)
        uploadErrorCanvas.SetActive(true);
}
