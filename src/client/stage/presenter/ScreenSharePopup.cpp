/*
 * Passes the presenter's answer to the PresentationManager found above the popup in the object
 * tree. The popup closes even when there is none.
 */
#include "client/stage/presenter/ScreenSharePopup.h"

#include "client/stage/presenter/PresentationManager.h"

void ScreenSharePopup::EnableScreenShare()
{
    if (const Ref<PresentationManager> stage = Object().GetInParent<PresentationManager>())
        stage->AgoraScreenSharePresentationEnabled();
    Object().Destroy();
}

void ScreenSharePopup::CancelScreenShare()
{
    if (const Ref<PresentationManager> stage = Object().GetInParent<PresentationManager>())
        stage->StopScreenShare();
    Object().Destroy();
}
