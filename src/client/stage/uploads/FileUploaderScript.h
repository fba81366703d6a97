#pragma once

#include "client/stage/uploads/PdfLoadingBar.h"
#include "engine/scene/Component.h"

#include <QPointer>

class StorageUpload;

/// The one change the slide uploader makes to the stage's slide state. The stage's state component implements it.
class SlideModeTarget {
public:
    /// A slide file is in the store under the uploader's `fileURL` and is ready to open: slide mode 1.
    virtual void MarkSlidesUploaded() = 0;

protected:
    ~SlideModeTarget() = default;
};

/// The presenter's slide upload. The presenter picks a PDF in the in-app file browser; it goes to object storage
/// under a new slide key "QORPDF" + 0..999 + ".pdf" and its public link is kept in `fileURL`. The bar that the
/// presenter's upload button hands over shows the progress, and once the store has the file the stage's slide mode
/// becomes 1. A file that is not a PDF is refused before it is sent, with a toast that says so. When the upload fails
/// `isErrorOnUpload` is set, with `uploadErrorText` for the stage's error panel to show, and when the choice is
/// cancelled or refused `isCancelledOnUpload`; the stage reads and clears them and gives the presenter the buttons
/// back.
class FileUploaderScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The stage's slide state, a component that implements `SlideModeTarget`.
    SCENE_REF(Component, slideSyncScript)
    SCENE_OPTIONAL_REF(PdfLoadingBar, pdfLoadingBar)
    SCENE_VALUE(QString, awsBucketName)
    SCENE_VALUE(bool, isErrorOnUpload, false)
    SCENE_VALUE(QString, percentForWin)
    SCENE_VALUE(QString, pdfFileType)
    SCENE_VALUE(QString, filePath)
    SCENE_VALUE(QString, fileURL)
    SCENE_VALUE(QString, fileName)
    SCENE_VALUE(bool, fileUploaded, false)
    SCENE_VALUE(bool, fileIsUploading, false)
    /// The choice was cancelled, or the file refused, after the upload button was pressed.
    SCENE_VALUE(bool, isCancelledOnUpload, false)
    /// Why the last upload failed, in the user's language, for the stage to show; empty after a success.
    SCENE_VALUE(QString, uploadErrorText)

public:
    static constexpr const char* kSlideBucket = "qor-file-share";

    /// Opens the file browser and uploads the chosen file into `bucketName`.
    Q_INVOKABLE void selectAndUploadSlideFile(const QString& bucketName);
    /// Starts the upload of a local file and returns true at once.
    bool sendMyFileToS3(const QString& localFilePath, const QString& fileNameInS3, const QString& bucketName);
    /// Stops a running upload; it ends as a cancelled choice does.
    Q_INVOKABLE void CancelUpload();

    /// "QORPDF", a whole number from 0 to 999, ".pdf".
    static QString NewSlideKey();
    /// Whether the file starts as a PDF does ("%PDF-").
    static bool LooksLikePdf(const QString& path);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine ChooseAndUpload(QString bucketName);
    void OnProgress(int percent);
    void OnFinished(bool succeeded, const QString& error);
    void Abandon(const QString& message);

    SlideModeTarget* target = nullptr;
    QPointer<StorageUpload> upload;
    /// Set when the store has the file; cleared only here, once the stage has been told.
    bool doneToOpen = false;
    bool cancelRequested = false;
};
