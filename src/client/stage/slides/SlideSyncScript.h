#pragma once

#include "client/stage/uploads/FileUploaderScript.h"
#include "engine/media/PdfViewer.h"
#include "net/rooms/NetworkBehaviour.h"

/// The replicated state of a scene's stage: whether a presenter is on it, the slides and their page, and what the
/// presenter shares. One lives on the scene object "PdfViewerCanvas", beside the slide viewer and the uploader, as
/// long as the scene. Only the room's master client writes it, and a presenter makes itself master client, so the
/// presenter's client is the writer and every other client a reader. Every client opens, pages and closes its own
/// viewer from its copy.
///
/// The slide mode moves 0 (none) to 1 (uploaded, to be opened) to 2 (the master client is loading it) to 3
/// (shown), and back to 0 when the slides end.
class SlideSyncScript : public NetworkBehaviour, public SlideModeTarget {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, isSunucuOnScene, 0)
    SCENE_VALUE(int, slideModeOn, 0)
    SCENE_VALUE(int, slidePageNumber, 0)
    /// Shown while slides are open.
    SCENE_OBJECT(GameObject, pdfViewerObject)
    SCENE_REF(PdfViewer, pdfViewer)
    /// The slide uploader of this client; null in a scene without uploads.
    SCENE_OPTIONAL_REF(FileUploaderScript, fileUploaderScript)

public:
    enum SlideMode { None = 0, Uploaded = 1, Loading = 2, Shown = 3 };

    /// The scene object that holds the stage's state, its slide viewer and the uploader.
    static inline const QString kObjectName = "PdfViewerCanvas";

    /// The bucket that slide files go to; a reader opens no link outside it.
    static constexpr auto kSlideBucket = "qor-file-share";
    /// The pause after a failed load before the next try.
    static constexpr float kRetrySeconds = 2;

    /// This client's viewer has been given the slide link. Local.
    bool slideShowStarted = false;
    bool webcamShareStarted = false;
    bool screenShareStarted = false;
    bool voiceRecordingOn = false;
    /// Null until first set.
    QString uploadedFileUrl;
    QString screenShareUrl;
    /// The link a slide file had to be refused for, because it was not a PDF document; the presenter says so.
    QString refusedLink;

    Q_INVOKABLE void nextSlide();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void refreshSlide();
    Q_INVOKABLE void startSlide() { }
    void MarkSlidesUploaded() override { slideModeOn = Uploaded; }

    /// Whether a reader may open a slide link that it received: only a file of the configured slide storage.
    static bool IsSlideLink(const QString& link);

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

private:
    void OnFrame() override;
    void FollowPage();
    void RetryLoad();
    void OpenAsMaster();
    void OpenAsReader();
    void CloseSlides();
    void MarkShown();
    void Open(const QString& link);
    Routine Fetch(QString link, int serial);
    bool IsMaster() const;

    /// Tells a fetch that its answer is no longer wanted.
    int fetchSerial = 0;
    /// Game time before which no new load starts.
    double nextTry = 0;
};
