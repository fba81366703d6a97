/*
 * Keeps a slide show in step between clients. The master client moves the mode and the stream
 * carries it with the page and link; on every frame each client compares that state with its own
 * viewer and opens, turns, retries or closes. Loads run through Open and Fetch, where fetchSerial
 * decides whether an answer still counts.
 */
#include "client/stage/slides/SlideSyncScript.h"

#include "client/startup/config/ExampleGlobals.h"
#include "net/http/Http.h"
#include "net/rooms/Network.h"

bool SlideSyncScript::IsSlideLink(const QString& link)
{
    // Every link starts with an empty base, so without a configured one all links are refused.
    const QString& base = ExampleGlobals::Awspdfsharelink;
    return !base.isEmpty() && link.startsWith(base) && link.contains(kSlideBucket);
}

void SlideSyncScript::nextSlide()
{
    // Pages count from 0, so ten pages stop at 9. Only the number changes here; FollowPage turns
    // the viewer on a later frame.
    if (pdfViewer->IsLoaded() && slidePageNumber < pdfViewer->pageCount - 1)
        ++slidePageNumber;
}

void SlideSyncScript::previousPage()
{
    if (slidePageNumber > 0 && pdfViewer->IsLoaded())
        --slidePageNumber;
}

void SlideSyncScript::refreshSlide()
{
    pdfViewer->GoToPage(slidePageNumber);
}

// OnReadStream must take the same fields in the same order. Both sides test isSunucuOnScene and
// screenShareStarted to know whether more follows, so each of these has to precede the fields it
// governs.
void SlideSyncScript::OnWriteStream(StreamWriter& stream)
{
    stream.Send(qint32(slideModeOn));
    stream.Send(qint32(slidePageNumber));
    stream.Send(qint32(isSunucuOnScene));
    if (isSunucuOnScene != 1)
        return;
    stream.Send(uploadedFileUrl);
    stream.Send(webcamShareStarted);
    stream.Send(screenShareStarted);
    stream.Send(voiceRecordingOn);
    if (screenShareStarted)
        stream.Send(screenShareUrl);
}

void SlideSyncScript::OnReadStream(StreamReader& stream)
{
    slideModeOn = stream.ReceiveInt();
    slidePageNumber = stream.ReceiveInt();
    isSunucuOnScene = stream.ReceiveInt();
    // Nothing more was sent in this case, and the link and share flags keep their last values.
    if (isSunucuOnScene != 1)
        return;
    uploadedFileUrl = stream.ReceiveText();
    webcamShareStarted = stream.ReceiveBool();
    screenShareStarted = stream.ReceiveBool();
    voiceRecordingOn = stream.ReceiveBool();
    if (screenShareStarted)
        screenShareUrl = stream.ReceiveText();
}

void SlideSyncScript::OnFrame()
{
    if (slideModeOn >= Uploaded) {
        FollowPage();
        // The flag is local, so a client that joins when the mode is already 3 still opens the
        // slides for itself first.
        if (slideShowStarted)
            RetryLoad();
        else if (IsMaster())
            OpenAsMaster();
        else
            OpenAsReader();
    }
    if (slideModeOn == None && slideShowStarted)
        CloseSlides();
    if (slideModeOn == Loading && pdfViewer->IsLoaded() && IsMaster())
        MarkShown();
}

void SlideSyncScript::FollowPage()
{
    if (pdfViewer->IsLoaded() && pdfViewer->currentPage != slidePageNumber)
        pdfViewer->GoToPage(slidePageNumber);
}

void SlideSyncScript::RetryLoad()
{
    if (slideModeOn < Loading || pdfViewer->IsLoaded() || pdfViewer->IsLoading() || !Time::Reached(nextTry))
        return;
    // A file that is not a PDF stays refused: trying it again would only download it again.
    if (!refusedLink.isEmpty() && refusedLink == uploadedFileUrl)
        return;
    Log::Warning("Trying reach pdf...");
    Open(uploadedFileUrl);
}

void SlideSyncScript::OpenAsMaster()
{
    if (slideModeOn != Uploaded)
        return;
    // Copied into the replicated field, from which the readers get the link.
    if (fileUploaderScript)
        uploadedFileUrl = fileUploaderScript->fileURL;
    pdfViewerObject.SetActive(true);
    Open(uploadedFileUrl);
    slideModeOn = Loading;
    slideShowStarted = true;
}

void SlideSyncScript::OpenAsReader()
{
    // Until an acceptable link has arrived slideShowStarted stays false, so this check repeats on
    // each frame.
    if (!IsSlideLink(uploadedFileUrl))
        return;
    pdfViewerObject.SetActive(true);
    Open(uploadedFileUrl);
    slideShowStarted = true;
    Log::Info(uploadedFileUrl);
    Log::Info("Sunum Başladı.");
}

void SlideSyncScript::CloseSlides()
{
    // Makes a download still under way drop its answer, which would otherwise load slides into the
    // closed viewer.
    ++fetchSerial;
    pdfViewer->Unload();
    slidePageNumber = 0;
    slideShowStarted = false;
    pdfViewerObject.SetActive(false);
    Log::Info("Sunum Bitti.");
}

void SlideSyncScript::MarkShown()
{
    slideModeOn = Shown;
    Log::Info("Sunum Başladı.");
}

void SlideSyncScript::Open(const QString& link)
{
    pdfViewer->BeginLoading(link);
    StartRoutine(Fetch(link, ++fetchSerial));
}

Routine SlideSyncScript::Fetch(QString link, int serial)
{
    const Reply reply = co_await Http::Get(link);
    // If link A is loading as serial 1 and a new Open raises fetchSerial to 2, the answer for A
    // ends here without touching the viewer.
    if (serial != fetchSerial)
        co_return;
    if (!reply.Failed() && pdfViewer->LoadData(reply.body)) {
        // The page may have moved during the download, so the current number is used.
        pdfViewer->GoToPage(slidePageNumber);
        co_return;
    }
    // A body that looks like a PDF but does not load is not refused, so RetryLoad fetches it again
    // after the pause.
    if (reply.Failed())
        Log::Warning("The slides cannot be fetched: " + reply.error);
    else if (!PdfViewer::LooksLikePdf(reply.body))
        refusedLink = link;
    pdfViewer->FailLoading();
    nextTry = Time::Now() + kRetrySeconds;
}

bool SlideSyncScript::IsMaster() const
{
    return Network::Client().IsMasterClient();
}
