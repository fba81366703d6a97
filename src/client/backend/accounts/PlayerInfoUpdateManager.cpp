#include "client/backend/accounts/PlayerInfoUpdateManager.h"

#include "client/backend/APIManager.h"
#include "client/backend/logger/Outcome.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

namespace {

constexpr float kSwitchSeconds = 1;

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void PlayerInfoUpdateManager::GetUserInfo()
{
    firstNameField.SetText(PlayerInfoClass::firstname);
    lastNameField.SetText(PlayerInfoClass::lastname);
    companyNameField.SetText(PlayerInfoClass::companyname);
}

void PlayerInfoUpdateManager::UpdateUserInfo()
{
    const QString first = firstNameField.Text().trimmed();
    const QString last = lastNameField.Text().trimmed();
    const QString company = companyNameField.Text().trimmed();
    if (first.isEmpty() || last.isEmpty() || company.isEmpty()) {
        Outcome({{"firstName", first}, {"lastName", last}, {"companyName", company}})
            .Fail(QORLogger::ErrorCode::Player_UpdateUserInfoError);
        apiManager->Toast_Wrong("Lütfen tüm alanları doldurunuz", "Please fill in all fields");
        return;
    }
    StartRoutine(Update(first, last, company));
}

Routine PlayerInfoUpdateManager::Update(QString firstName, QString lastName, QString companyName)
{
    Outcome outcome({{"firstName", firstName},
                     {"lastName", lastName},
                     {"companyName", companyName},
                     {"isGuestMode", TrueOrFalse(PlayerInfoClass::isGuestMode)},
                     {"isDynamicRoomSystemActivated", TrueOrFalse(PlayerInfoClass::isDynamicRoomSystemActivated)}});
    if (PlayerInfoClass::isGuestMode && PlayerInfoClass::isDynamicRoomSystemActivated) {
        Apply(firstName, lastName, companyName);
        co_return;
    }
    updateButton.SetInteractable(false);
    const Reply reply = co_await Http::PostForm(
        apiManager->updateInfoURL, {{"firstName", firstName}, {"lastName", lastName}, {"companyName", companyName}},
        {{"Authorization", "Bearer " + PlayerInfoClass::token}});
    if (reply.Failed()) {
        Log::Warning(reply.error);
        Log::Warning(reply.Text());
        outcome.Fail(QORLogger::ErrorCode::Player_UpdateUserInfoError);
        apiManager->Toast_Wrong("Hata meydana geldi!", "An error occured!");
        updateButton.SetInteractable(true);
        co_return;
    }
    const Json answer = ParseJson(reply.body);
    if (!Member(answer, "message").is_string()) {
        // Nothing to go on; the button comes back so that the user can try again.
        updateButton.SetInteractable(true);
        co_return;
    }
    messageObj = TextOf(answer, "message");
    if (messageObj != "success") {
        outcome.Fail(QORLogger::ErrorCode::Player_UpdateUserInfoError);
        apiManager->Toast_Wrong("Hata meydana geldi, lütfen tekrar deneyin!", "An error occurred, please try again!");
        updateButton.SetInteractable(true);
        co_return;
    }
    Apply(firstName, lastName, companyName);
}

void PlayerInfoUpdateManager::Apply(const QString& firstName, const QString& lastName, const QString& companyName)
{
    PlayerInfoClass::isLogin = true;
    PlayerInfoClass::appStarted = false;
    PlayerInfoClass::firstname = firstName;
    PlayerInfoClass::lastname = lastName;
    PlayerInfoClass::companyname = companyName;
    apiManager->Toast_Wrong("İşlem başarılı!", "Update successful!");
    CallLater(kSwitchSeconds, &PlayerInfoUpdateManager::Switch);
}

void PlayerInfoUpdateManager::Switch()
{
    Scenes::LoadStart();
}

void PlayerInfoUpdateManager::Cancel()
{
    PlayerInfoClass::isLogin = true;
    Scenes::LoadStart();
}
