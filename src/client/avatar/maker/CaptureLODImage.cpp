/*
 * Renders the maker's avatar to a PNG held in memory and starts the backend routine that saves it;
 * the picture is taken before the routine starts.
 */
#include "client/avatar/maker/CaptureLODImage.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/backend/APIManager.h"

#include <QBuffer>

QByteArray CaptureLODImage::Snapshot() const
{
    const Ref<AvatarBodySettings> body =
        maker->avatar ? maker->avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!body)
        return {};
    QImage picture = body->Picture(0, targetSize).convertToFormat(QImage::Format_RGBA8888);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

void CaptureLODImage::Capture()
{
    if (!apiManager)
        apiManager = FindComponent<APIManager>();
    // A failed search leaves apiManager unset, so the next call looks for the client again.
    if (!apiManager) {
        Log::Warning("The avatar cannot be saved: the scene has no backend client");
        return;
    }
    StartRoutine(apiManager->UpdateAvatar(Snapshot()));
}
