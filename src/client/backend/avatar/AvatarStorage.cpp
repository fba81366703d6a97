#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/render/Billboard.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

namespace {

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// Whether the stored link has come back: a failed conversion leaves the picture itself in the description, which
/// a later sign-in converts again.
void StoreLink(const QString& link)
{
    if (link.isEmpty()) {
        Log::Warning("The avatar's snapshot could not be stored; it stays in the description");
        return;
    }
    PlayerInfoClass::avatarSettingsJsonObject["avatarLOD"] = link + APIManager::AvatarLodSuffix();
}

} // namespace

QString APIManager::AvatarLodSuffix()
{
    return "?ver=00000000-0000-0000-0000-000000000000";
}

Routine APIManager::UpdateAvatar(QByteArray lod)
{
    Outcome outcome({{"isBot", TrueOrFalse(PlayerInfoClass::isBot)},
                     {"isDynamicRoomSystemActivated", TrueOrFalse(PlayerInfoClass::isDynamicRoomSystemActivated)},
                     {"isGuestMode", TrueOrFalse(PlayerInfoClass::isGuestMode)}});
    const QString picture = QString::fromLatin1(lod.toBase64());
    if (PlayerInfoClass::isBot) {
        PlayerInfoClass::isReturnedToAvatarMaker = true;
        StartRoutine(HandleAvatarLOD(picture, [](QString link) {
            StoreLink(link);
            Scenes::LoadStart();
        }));
        co_return;
    }
    Json& description = PlayerInfoClass::avatarSettingsJsonObject;
    if (!description.is_object())
        description = Json::object();
    description["avatarLOD"] = picture;
    if (PlayerInfoClass::isDynamicRoomSystemActivated && PlayerInfoClass::isGuestMode) {
        PlayerInfoClass::isLogin = true;
        PlayerInfoClass::isReturnedToAvatarMaker = true;
        Scenes::LoadStart();
        co_return;
    }
    const Reply reply = co_await Http::PutJson(updateAvatarURL, Serialise(description), Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        Log::Warning(reply.error);
        outcome.Fail(QORLogger::ErrorCode::Player_UpdateAvatar_UnknownError);
        emit avatarSaveFailed();
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::Player_AvatarUpdatedSuccessfully);
    StartRoutine(HandleAvatarLOD(picture, [](QString link) {
        StoreLink(link);
        PlayerInfoClass::isReturnedToAvatarMaker = true;
        Scenes::LoadStart();
    }));
}

Routine APIManager::HandleAvatarLOD(QString base64, TextAction action)
{
    const Reply reply =
        co_await Http::PostForm(baseURL + "handleAvatarLOD", {{"avatar64", base64}, {"userID", PlayerInfoClass::id}},
                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        action(QString());
        co_return;
    }
    action(reply.Text());
    Log::Info(reply.Text());
}

Routine APIManager::GetAvatarLodURL(QString userID, TextAction action)
{
    const Reply reply =
        co_await Http::PostForm(baseURL + "getAvatarLodURL", {{"userID", userID}}, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        action(reply.error);
        co_return;
    }
    action(reply.Text());
    Log::Info(reply.Text());
}

Routine APIManager::GetAvatarLod(QString userid, TextAction action)
{
    Outcome outcome({{"sessionID", nullptr}, {"id", userid}});
    const Reply reply =
        co_await Http::PostForm(baseURL + "getavatarlod", {{"id", userid}, {"world", PlayerInfoClass::worldName}},
                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        Log::Warning(reply.Text());
        outcome.Fail(QORLogger::ErrorCode::PLayer_AvatarGetLodError);
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::PLayer_AvatarGetLodSuccess);
    action(reply.Text());
}

Routine APIManager::SetAvatarLodTexture(QString url, GameObject billboard)
{
    const Reply reply = co_await Http::Get(Http::Uncached(url));
    QImage picture;
    if (!reply.Failed())
        picture.loadFromData(reply.body);
    // A picture that does not decode is reported like one that did not come.
    if (picture.isNull()) {
        Log::Warning(Object().Name() + " " + (reply.Failed() ? reply.error : QString("the picture does not decode"))
                     + " AvatarLOD cannot reach");
        co_return;
    }
    if (const Ref<Billboard> quad = billboard ? billboard.Get<Billboard>() : Ref<Billboard>())
        quad->SetPicture(picture);
}
