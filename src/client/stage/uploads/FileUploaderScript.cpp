/*
 * Takes a PDF from the file browser to object storage and tells the stage when it can be opened.
 * ChooseAndUpload checks and copies the file, and sendMyFileToS3 starts the transfer. The
 * transfer's signals only set state in OnProgress and OnFinished; OnFrame turns that state into
 * bar updates and the MarkSlidesUploaded call. One upload is held at a time, and a new one
 * replaces it.
 */
#include "client/stage/uploads/FileUploaderScript.h"

#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/widgets/FileBrowser.h"
#include "engine/core/Random.h"
#include "net/http/Tls.h"
#include "net/storage/ObjectStorage.h"

#include <QStandardPaths>

namespace {

constexpr int kSlideKeys = 1000;
constexpr float kMessageSeconds = 5;
constexpr const char* kPdfType = "application/pdf";

QString Refusal(const QString& error)
{
    return Localized("Dosya yüklenemedi: " + error, "The file could not be uploaded: " + error);
}

} // namespace

QString FileUploaderScript::NewSlideKey()
{
    return "QORPDF" + QString::number(Random::Range(0, kSlideKeys)) + ".pdf";
}

bool FileUploaderScript::LooksLikePdf(const QString& path)
{
    QFile file(path);
    // The content decides, not the extension, since the browser's second filter offers all files.
    // A file that cannot be opened or is shorter than five bytes counts as no PDF.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

void FileUploaderScript::OnCreate()
{
    // The scene reference is typed as a plain Component, so the cast looks for the interface on
    // the actual object. Throwing here lets OnFrame use target without a null check.
    target = dynamic_cast<SlideModeTarget*>(slideSyncScript.get());
    if (!target)
        throw std::runtime_error("its slideSyncScript does not take slide uploads");
}

void FileUploaderScript::selectAndUploadSlideFile(const QString& bucketName)
{
    StartRoutine(ChooseAndUpload(bucketName));
}

Routine FileUploaderScript::ChooseAndUpload(QString bucketName)
{
    awsBucketName = bucketName;
    // Cleared before the wait, so a cancelled choice does not leave the previous file's name
    // behind; fileURL keeps its old value.
    filePath.clear();
    fileName.clear();
    const QStringList chosen = co_await FileBrowser::Load({
        .title = "Select Files",
        .loadButtonText = "Load",
        .filters = {{"PDF Files", {"pdf"}}, {Localized("Tüm Dosyalar", "All Files"), {}}},
        .folder = {},
    });
    Log::Info(chosen.isEmpty() ? "File choice: cancelled" : "File choice: succeeded");
    if (chosen.isEmpty()) {
        // An empty message sets the cancelled flag without a toast, as the user knows of the
        // cancellation.
        Abandon({});
        co_return;
    }
    for (const QString& path : chosen)
        Log::Info("Chosen file: " + path);

    const QString source = chosen.first();
    if (!LooksLikePdf(source)) {
        Abandon(Localized("Yalnızca PDF dosyaları sunulabilir.", "Only PDF files can be presented."));
        co_return;
    }
    // The upload reads a copy of its own, so that the user may move or change the original meanwhile.
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString copy = folder.filePath(QFileInfo(source).fileName());
    // A file picked from that folder is its own copy, and must not be removed to make room for itself.
    const bool isCopy = QFileInfo(copy).canonicalFilePath() == QFileInfo(source).canonicalFilePath();
    // The steps run from left to right and the first failure abandons the upload. An older copy
    // has to be removed first because QFile::copy does not overwrite. If no copy exists yet, its
    // canonical path is empty and isCopy is false.
    if (!isCopy
        && (!folder.mkpath(".") || (QFile::exists(copy) && !QFile::remove(copy)) || !QFile::copy(source, copy))) {
        Abandon(Refusal(Localized("dosya kopyalanamadı", "the file cannot be copied")));
        co_return;
    }
    Log::Info("File Path: " + source);
    Log::Info("File Name: " + QFileInfo(source).fileName());

    fileName = NewSlideKey();
    // SlideSyncScript reads this link when it opens the slides, and IsSlideLink tests received
    // links against the same prefix.
    fileURL = ExampleGlobals::Awspdfsharelink + fileName;
    Log::Info("DestinationPath: " + copy);
    sendMyFileToS3(copy, fileName, bucketName);
}

bool FileUploaderScript::sendMyFileToS3(const QString& localFilePath, const QString& fileNameInS3,
                                        const QString& bucketName)
{
    if (upload) {
        // Disconnected first, so that a late signal of the old upload cannot change the state of
        // the new one.
        upload->disconnect(this);
        upload->deleteLater();
    }
    const StorageAccount account{
        .endpoint = ExampleGlobals::storageServiceURL,
        .accessKeyId = ExampleGlobals::AwsAccessKeyID,
        .secretAccessKey = ExampleGlobals::AwsSecretAccessKey,
        .trustedCertificate = Tls::TrustedFile(),
    };
    upload = new StorageUpload(account, {bucketName, fileNameInS3, kPdfType}, localFilePath, this);
    if (pdfLoadingBar) {
        // The QPointer turns null when this component is destroyed, so a later press on the bar's
        // cancel does nothing.
        pdfLoadingBar->cancel = [self = QPointer(this)] {
            if (self)
                self->CancelUpload();
        };
    }
    connect(upload, &StorageUpload::progress, this,
            [this](int percent) { Guarded(this, [&] { OnProgress(percent); }); });
    connect(upload, &StorageUpload::finished, this,
            [this](bool succeeded, const QString& error) { Guarded(this, [&] { OnFinished(succeeded, error); }); });

    // All state of the previous upload is reset before Start, so that nothing the new upload
    // reports gets overwritten.
    isErrorOnUpload = false;
    isCancelledOnUpload = false;
    uploadErrorText.clear();
    doneToOpen = false;
    cancelRequested = false;
    fileUploaded = false;
    fileIsUploading = true;
    percentForWin = "0";
    upload->Start();
    return true;
}

void FileUploaderScript::CancelUpload()
{
    if (upload && upload->Running()) {
        // Noted before the cancel, because OnFinished may run during it and needs the mark to tell
        // a cancellation from a failure.
        cancelRequested = true;
        upload->Cancel();
    }
}

void FileUploaderScript::OnProgress(int percent)
{
    Log::Info("Upload Percent: " + QString::number(percent));
    percentForWin = QString::number(percent);
    if (percent >= 100) {
        Log::Info("File Uploaded");
        fileUploaded = true;
        fileIsUploading = false;
        // Opening the slides hangs on a report of 100 percent, as OnFinished sets nothing on
        // success.
        doneToOpen = true;
    } else {
        fileUploaded = false;
        fileIsUploading = true;
    }
}

void FileUploaderScript::OnFinished(bool succeeded, const QString& error)
{
    // Read and cleared in one step, so a cancel request cannot carry over to the next upload, even
    // when this one succeeded despite it.
    const bool cancelled = std::exchange(cancelRequested, false);
    if (upload) {
        // This runs inside the upload's own signal, so deletion has to wait for the event loop.
        upload->deleteLater();
        upload = nullptr;
    }
    if (succeeded)
        return;
    Log::Warning("Upload failed: " + error);
    fileIsUploading = false;
    fileUploaded = false;
    // A cancellation also arrives as an unsuccessful end, but must not raise the error panel.
    if (cancelled) {
        Abandon({});
        return;
    }
    // The stage shows this in its upload error panel.
    isErrorOnUpload = true;
    uploadErrorText = Refusal(error);
}

void FileUploaderScript::Abandon(const QString& message)
{
    isCancelledOnUpload = true;
    if (!message.isEmpty()) {
        Log::Warning(message);
        ToastMessageController::Show(message, kMessageSeconds);
    }
}

void FileUploaderScript::OnFrame()
{
    // The stage hears of a finished upload from `doneToOpen`, which nothing else clears, and not from
    // `fileUploaded`, so that an upload that ends within one frame opens whatever order the steps run in.
    if (pdfLoadingBar && fileIsUploading)
        pdfLoadingBar->Show(percentForWin.toInt());
    else if (doneToOpen) {
        // If an upload goes from 0 to 100 between two frames, the bar has never been shown. This
        // frame shows it at 100 and returns with doneToOpen still set; the next frame hides it and
        // tells the stage.
        if (pdfLoadingBar && !pdfLoadingBar->Showing()) {
            pdfLoadingBar->Show(percentForWin.toInt());
            fileUploaded = false;
            return;
        }
        if (pdfLoadingBar)
            pdfLoadingBar->Hide();
        // Cleared along with the call, so that the stage is told once per upload.
        doneToOpen = false;
        target->MarkSlidesUploaded();
    } else if (pdfLoadingBar && pdfLoadingBar->Showing())
        pdfLoadingBar->Hide();
}

void FileUploaderScript::OnDestroy()
{
    // Deleted at once instead of later, so the upload does not outlive the component. Without an
    // upload the pointer is null and delete does nothing.
    delete upload.data();
}
