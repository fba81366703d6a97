/*
 * Lets the user choose a file for one row of the user list, checks it, and uploads it by FTP.
 * ChooseAndUpload waits for the choice and either refuses the file or starts a transfer; the
 * upload's signals then lead to OnProgress and OnFinished. The public fields describe the latest
 * choice, while the transfer list holds the row and name of each running upload. The panels are
 * shared, so they show whichever transfer reported last.
 */
#include "client/stage/fileshare/FileShareScript.h"

#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/widgets/FileBrowser.h"
#include "client/world/social/UserListElement.h"
#include "net/ftp/FtpUpload.h"
#include "net/http/Tls.h"

#include <QFile>

namespace {

// Kept in lower case because suffixes are lowered before the lookup. The file browser filters by
// the same list.
const QStringList kKinds = {"pdf", "png", "jpg", "jpeg"};

/// Whether the file's first bytes are those of its kind, so that what the recipient opens is what its name says.
bool StartsAsItsKind(const QFileInfo& file)
{
    QFile content(file.filePath());
    if (!content.open(QIODevice::ReadOnly))
        return false;
    // Eight bytes cover the PNG signature, the longest of the three. A shorter file yields fewer
    // bytes and fails the comparison.
    const QByteArray head = content.read(8);
    const QString kind = file.suffix().toLower();
    if (kind == "pdf")
        return head.startsWith("%PDF-");
    if (kind == "png")
        return head.startsWith("\x89PNG\r\n\x1a\n");
    // Refusal looks up the suffix before calling this, so only jpg and jpeg get this far.
    return head.startsWith("\xFF\xD8\xFF");
}

} // namespace

// The first failed check gives the reason. The content is opened only once the name and the
// extension have passed.
QString FileShareScript::Refusal(const QFileInfo& file)
{
    if (!file.isFile())
        return Localized("Dosya okunamıyor.", "The file cannot be read.");
    if (!IsShareableName(file.fileName()))
        return Localized("Bu dosya adı paylaşılamaz; dosyayı yeniden adlandırın.",
                         "A file with this name cannot be shared; rename it first.");
    if (!kKinds.contains(file.suffix().toLower()) || !StartsAsItsKind(file))
        return Localized("Yalnızca PDF, PNG ve JPEG dosyaları paylaşılabilir.",
                         "Only PDF, PNG and JPEG files can be shared.");
    // 6,999,999 bytes pass and 7,000,000 are refused.
    if (file.size() >= kSizeLimit)
        return Localized("Dosya çok büyük: en fazla 7 MB paylaşılabilir.",
                         "The file is too large: files up to 7 MB can be shared.");
    return {};
}

void FileShareScript::OnCreate()
{
    // The account is copied once at creation, so a later change of the globals does not reach this
    // instance.
    ftpHost = ExampleGlobals::ftpHost;
    ftpUsername = ExampleGlobals::ftpUsername;
    ftpPassword = ExampleGlobals::ftpPassword;
}

void FileShareScript::OnDestroy()
{
    // The pointer turns null when an upload is already gone, and deleting null does nothing.
    for (const Transfer& transfer : transfers)
        delete transfer.upload.data();
    transfers.clear();
}

void FileShareScript::selectAndUploadFile(UserListElement* selectedUserListElement)
{
    StartRoutine(ChooseAndUpload(selectedUserListElement));
}

// The row is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine FileShareScript::ChooseAndUpload(Ref<UserListElement> row)
{
    filePath.clear();
    fileName.clear();
    const QStringList chosen = co_await FileBrowser::Load({
        .title = "Select file.",
        .loadButtonText = Localized("Gönder", "Send"),
        .filters = {{"Files", kKinds}},
        .folder = {},
    });
    if (chosen.isEmpty()) {
        // Nothing chosen: nothing is sent, and the row offers its buttons again.
        if (row)
            row->FileSharingRequestAnswered();
        co_return;
    }
    filePath = chosen.first();
    fileName = QFileInfo(filePath).fileName();
    Log::Info("File Path: " + filePath);
    Log::Info("File Name: " + fileName);
    // The row is remembered only after the choice is made. No wait follows before UploadFile reads
    // these fields, so another choice cannot slip in between.
    userListElement = row;
    fileInfo = QFileInfo(filePath);
    Log::Info("File Size in Bytes: " + QString::number(fileInfo.size()));
    if (const QString why = Refusal(fileInfo); !why.isEmpty()) {
        Deny(row, why);
        co_return;
    }
    UploadFile();
}

void FileShareScript::Deny(const Ref<UserListElement>& row, const QString& why)
{
    Log::Warning(why);
    uploadingProgressCanvas.SetActive(false);
    uploadDeniedText.SetText(why);
    // Switching the panel off and on makes it appear anew even when an earlier refusal is still
    // showing.
    uploadDeniedCanvas.SetActive(false);
    uploadDeniedCanvas.SetActive(true);
    if (row)
        row->FileSharingRequestAnswered();
}

void FileShareScript::UploadFile()
{
    const FtpAccount account{
        .host = ftpHost,
        .username = ftpUsername,
        .password = ftpPassword,
        .trustedCertificate = Tls::TrustedFile(),
    };
    auto* upload = new FtpUpload(account, filePath, fileName, this);
    // The transfer is listed before the upload starts, since OnFinished ignores an upload it
    // cannot find. It copies the row and the name, which the next choice overwrites in the fields.
    transfers.push_back({upload, userListElement, fileName});
    connect(upload, &FtpUpload::progress, this,
            [this, upload](int percent) { Guarded(this, [&] { OnProgress(upload, percent); }); });
    connect(upload, &FtpUpload::finished, this, [this, upload](bool succeeded, const QString& error) {
        Guarded(this, [&] { OnFinished(upload, succeeded, error); });
    });
    fileUploaded = false;
    fileIsUploading = true;
    uploadSuccesCanvas.SetActive(false);
    uploadDeniedCanvas.SetActive(false);
    uploadingPercentText.SetText("%0");
    uploadingFill.SetFill(0);
    uploadingProgressCanvas.SetActive(true);
    upload->Start();
}

void FileShareScript::OnProgress(FtpUpload* /*upload*/, int percent)
{
    Log::Info("Uploading Progreess: " + QString::number(percent));
    fileIsUploading = true;
    uploadingPercentText.SetText("%" + QString::number(percent));
    // 42 percent shows as "%42" with the bar at 0.42.
    uploadingFill.SetFill(float(percent) / 100);
    // Shown again on each report, because a refusal of another file hides this panel while the
    // transfer goes on.
    uploadingProgressCanvas.SetActive(true);
}

void FileShareScript::OnFinished(FtpUpload* upload, bool succeeded, const QString& error)
{
    const auto found =
        std::ranges::find_if(transfers, [upload](const Transfer& each) { return each.upload == upload; });
    // An upload no longer listed has been dealt with, so a repeated finish sends no second offer.
    if (found == transfers.end())
        return;
    // Copied first, because erasing the entry invalidates the iterator.
    const Transfer transfer = *found;
    transfers.erase(found);
    // This runs inside the upload's own signal, so its deletion has to wait until control is back
    // in the event loop.
    upload->deleteLater();
    // With two transfers running, the end of the first leaves the flag set and the progress panel
    // open.
    fileIsUploading = !transfers.empty();
    if (!fileIsUploading)
        uploadingProgressCanvas.SetActive(false);
    if (!succeeded) {
        fileUploaded = false;
        Deny(transfer.row, Localized("Dosya gönderilemedi: ", "The file could not be sent: ") + error);
        return;
    }
    Log::Info("File Uploaded");
    fileUploaded = true;
    // The offer goes out only now that the upload has succeeded. It uses the transfer's own name,
    // since fileName may already belong to a later choice.
    if (transfer.row)
        transfer.row->RequestUploadedFileShare(transfer.name);
    uploadSuccesCanvas.SetActive(false);
    uploadSuccesCanvas.SetActive(true);
}
