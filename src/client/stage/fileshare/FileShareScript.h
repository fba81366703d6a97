#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QFileInfo>
#include <QPointer>

class FtpUpload;
class UserListElement;
Q_MOC_INCLUDE("client/world/social/UserListElement.h")

/// Sends a file to another visitor: the sender picks a PDF or a picture for a row of the user list, it goes by FTP to
/// the deployment's file-share server under its own name, and once the server has it the row sends the recipient
/// the offer. One instance serves every row.
///
/// A file is refused before it is sent when it is 7,000,000 bytes or more, when it is not a PDF, PNG or JPEG (by its
/// extension and its first bytes), or when its name holds a path separator or a control character; the denied
/// panel says which. Each transfer keeps its own row and name, so two shares at once reach their own recipients. A
/// transfer that fails shows the failure and sends no offer, and every refusal, failure or cancelled choice returns
/// the row to idle. The account's password is never logged or shown.
class FileShareScript : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(GameObject, uploadingProgressCanvas)
    SCENE_OBJECT(GameObject, uploadSuccesCanvas)
    SCENE_OBJECT(GameObject, uploadDeniedCanvas)
    /// Why the file was refused or the transfer failed.
    SCENE_OBJECT(Label, uploadDeniedText)
    /// The progress panel's "%42" and its filling bar.
    SCENE_OBJECT(Label, uploadingPercentText)
    SCENE_OBJECT(Picture, uploadingFill)

public:
    /// Files are sent only below this size.
    static constexpr qint64 kSizeLimit = 7'000'000;

    QString ftpHost;
    QString ftpUsername;
    QString ftpPassword;
    /// The row and file of the last choice.
    Ref<UserListElement> userListElement;
    QString filePath;
    QString fileName;
    bool fileUploaded = false;
    bool fileIsUploading = false;
    QFileInfo fileInfo;

    /// Opens the file choice for `selectedUserListElement`'s participant and sends what is chosen.
    Q_INVOKABLE void selectAndUploadFile(UserListElement* selectedUserListElement);
    /// Sends `filePath` for the remembered row.
    void UploadFile();

    /// Why a file may not be shared, in the user's language; empty when it may.
    static QString Refusal(const QFileInfo& file);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Transfer {
        QPointer<FtpUpload> upload;
        Ref<UserListElement> row;
        QString name;
    };

    Routine ChooseAndUpload(Ref<UserListElement> row);
    void Deny(const Ref<UserListElement>& row, const QString& why);
    void OnProgress(FtpUpload* upload, int percent);
    void OnFinished(FtpUpload* upload, bool succeeded, const QString& error);

    std::vector<Transfer> transfers;
};
