/*
 * Carries the account forms from typed input to the portal's answer: registration, the password
 * mail and account deletion. Each request routine posts a form, waits for the reply, shows a
 * coloured prompt and notes the result in an Outcome. A request that fails outright is handled
 * before the body is parsed, since the portal reports its own refusals inside a reply that arrived
 * normally. Completed registrations and deletions lead back to the start scene after a delay, and
 * deletion also ends the session held in PlayerInfoClass.
 */
#include "client/backend/APIManager.h"

#include "client/backend/accounts/ForgetPassword.h"
#include "client/backend/logger/Outcome.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/device/Credentials.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

using QORLogger::ErrorCode;
using QORLogger::SuccessCode;

namespace {

/// The seconds after which the registration scene returns to the start scene, once the portal answered.
constexpr int kRegisterReturnSeconds = 6;
// Seconds between the message of a completed deletion and the call that returns to the start
// scene.
constexpr float kDeleteReturnSeconds = 1;

// A field that the scene does not hold reads as empty text, so the registration check treats it
// like one left blank.
QString Text(InputField field)
{
    return field ? field.Text() : QString();
}

} // namespace

// Only Turkish gives "tr"; any other application language is sent as "eng".
QString APIManager::FormLanguage()
{
    return LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR ? "tr" : "eng";
}

// Checks the form locally and starts the request only when both checks pass. Emptiness is tested
// before equality, because two blank passwords would otherwise count as matching.
void APIManager::RegisterBtnEvent()
{
    const QString email = Text(registerEmail);
    const QString first = Text(registerFirstName);
    const QString last = Text(registerLastName);
    const QString company = Text(registerCompanyName);
    const QString password = Text(registerPassword);
    const QString repeat = Text(registerPasswordRepeat);
    // Both password texts are left out of the outcome's data; the four values here are the ones
    // that may be recorded.
    Outcome outcome({{"email", email}, {"firstName", first}, {"lastName", last}, {"companyName", company}});
    // The first empty input ends the attempt, so several blanks still give one prompt and one
    // recorded failure.
    for (const QString& input : {email, first, last, company, password, repeat}) {
        if (input.isEmpty()) {
            ShowPrompt(Localized("Lütfen bütün alanları doldurunuz", "Please fill in all fields"), col_Red);
            outcome.Fail(ErrorCode::Register_EmptyFields);
            return;
        }
    }
    if (password != repeat) {
        ShowPrompt(Localized("Girdiğiniz şifreler eşleşmiyor!", "The passwords you entered do not match"), col_Red);
        outcome.Fail(ErrorCode::Register_PasswordsDoNotMatch);
        return;
    }
    outcome.Succeed(SuccessCode::Register_AllFieldsCompleted);
    outcome.Succeed(SuccessCode::Register_PasswordsDoMatch);
    StartRoutine(RegisterFromApp(email, first, last, company, password));
}

// Sends the sign-up and reads the portal's verdict. The texts are taken by value because the
// button handler's locals are gone while the routine waits for the reply.
Routine APIManager::RegisterFromApp(QString email, QString firstName, QString lastName, QString companyName,
                                    QString password)
{
    const QString lang = FormLanguage();
    Outcome outcome({{"lang", lang},
                     {"email", email},
                     {"firstName", firstName},
                     {"lastName", lastName},
                     {"companyName", companyName}});
    // The button stays disabled while the request is under way, so a second press cannot send the
    // same sign-up twice.
    if (registerButton)
        registerButton.SetInteractable(false);
    const Reply reply =
        co_await Http::PostForm(portalURL + "user_dashboard/signUpFromApp", {{"lang", lang},
                                                                             {"worldName", PlayerInfoClass::worldName},
                                                                             {"email", email},
                                                                             {"password", password},
                                                                             {"firstName", firstName},
                                                                             {"lastName", lastName},
                                                                             {"companyName", companyName}});
    // Enabled again before the reply is examined, so each exit below leaves the form usable. The
    // reference is tested anew because it is optional and time has passed since the first test.
    if (registerButton)
        registerButton.SetInteractable(true);
    if (reply.Failed()) {
        Log::Warning(reply.error);
        outcome.Fail(ErrorCode::Register_UnknownError);
        ShowPrompt(reply.error, col_Red);
        co_return;
    }
    outcome.Succeed(SuccessCode::Register_NoUnknownError);
    const Json answer = ParseJson(reply.body);
    if (!answer.is_object())
        co_return;
    const Json& error = Member(answer, "error");
    // The verdict may come as a boolean or as text in any letter case: true and "True" both count
    // as a refusal.
    const bool refused = error.is_boolean() ? error.get<bool>() : TextOf(answer, "error").toLower() == "true";
    const QString message = answer.contains("message") ? TextOf(answer, "message") : QString("Error!");
    ShowPrompt(message, refused ? col_Red : col_Green);
    if (refused)
        co_return;
    // Only an account that the portal made is a successful registration; a refusal leaves the form as typed.
    outcome.Succeed(SuccessCode::Register_Success);
    // The return takes six seconds and the prompt shows for five, so the message can be read to
    // its end first.
    goToLauncherSceneTime(kRegisterReturnSeconds);
}

// Opens the sign-up page in the browser for the test environment; with any other address type the
// call does nothing.
void APIManager::Register()
{
    if (backendAdressType == TEST)
        Device::Current().OpenLink(ExampleGlobals::testSignUpPageURL + "testregister/");
}

void APIManager::EmptyMail()
{
    ShowPrompt(Localized("Lütfen geçerli bir email adresi giriniz!", "Please enter a valid email address!"),
               col_Yellow);
}

// Asks the backend to send the password mail. The linked form loses its interaction permission
// before the request starts, and gets it back when the request fails or the backend answers
// "error1" or "error2".
Routine APIManager::sendMail(QString email)
{
    // The form is looked up at each use instead of being kept in a pointer, because the routine is
    // suspended during the request and the object is optional.
    const auto link = [this] { return forgetPasswordObject ? forgetPasswordObject.Get<ForgetPassword>() : nullptr; };
    const auto release = [&] {
        if (ForgetPassword* forget = link())
            forget->interactionPermission = true;
    };
    if (ForgetPassword* forget = link())
        forget->interactionPermission = false;
    const QString lang = FormLanguage();
    Outcome outcome({{"email", email}, {"lang", lang}});
    const Reply reply =
        co_await Http::PostForm(sendMailURL, {{"email", email}, {"lang", lang}, {"world", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        LogFailure(reply);
        ShowPrompt(Localized("Mail gönderilirken hata meydana geldi!", "An error occured while sending mail!"),
                   col_Red);
        release();
        outcome.Fail(ErrorCode::Email_SendError1);
        co_return;
    }
    const Json answer = ParseJson(reply.body);
    if (!Member(answer, "message").is_string())
        co_return;
    // The answer word is kept in a member, so it remains readable after the routine has ended.
    messageObj = TextOf(answer, "message");
    if (messageObj == "success") {
        ShowPrompt(Localized("Mail başarıyla gönderildi, lütfen gelen kutunuzu kontrol edin.",
                             "Mail sent successfully, please check your inbox."),
                   col_Green);
        if (ForgetPassword* forget = link())
            forget->Paint(forget->col_Default);
        // Set in this branch alone, so failed sends do not carry a mail type.
        outcome.metadata["sendedEmailType"] = "Forget-Password";
        outcome.Succeed(SuccessCode::Email_SendedSuccessfully);
    } else if (messageObj == "error1") {
        ShowPrompt(Localized("Mail gönderilirken hata meydana geldi, lütfen tekrar deneyin!",
                             "An error occurred while sending the mail, please try again!"),
                   col_Red);
        release();
        outcome.Fail(ErrorCode::Email_SendError2);
    } else if (messageObj == "error2") {
        ShowPrompt(Localized("Bu e-mail mevcut değil, lütfen geçerli bir e-mail adresiyle deneyin!",
                             "This e-mail is not available, please try with a valid e-mail address!"),
                   col_Red);
        release();
        outcome.Fail(ErrorCode::Email_SendErrorInvalidEmail);
    }
}

// Asks the portal to delete the account that the typed address and password name. The button is
// locked during the request, as in registration, and the password stays out of the outcome's data.
Routine APIManager::DeleteMyAccount(QString email, QString password)
{
    Outcome outcome({{"email", email}});
    if (deleteButton)
        deleteButton.SetInteractable(false);
    const Reply reply =
        co_await Http::PostForm(portalURL + "user_dashboard/deleteMe", {{"email", email}, {"password", password}});
    if (deleteButton)
        deleteButton.SetInteractable(true);
    if (reply.Failed()) {
        ShowPrompt(reply.error, col_Red);
        co_return;
    }
    const Json answer = ParseJson(reply.body);
    if (!answer.is_object())
        co_return;
    const QString message = TextOf(answer, "message");
    // These three words are the portal's refusals. Each gets its own prompt and error code, and
    // the session and the remembered login stay untouched.
    if (message == "wrong-password") {
        ShowPrompt(Localized("Şifre yanlış", "Wrong password"), col_Red);
        outcome.Fail(ErrorCode::Player_DeleteMyAccount_WrongPassword);
    } else if (message == "no-user-found") {
        ShowPrompt(Localized("Kullanıcı bulunamadı", "User not found"), col_Red);
        outcome.Fail(ErrorCode::Player_DeleteMyAccount_NoUserFound);
    } else if (message == "invalid-parameters") {
        ShowPrompt(Localized("Lütfen bütün alanları doldurunuz", "Please fill in all fields"), col_Red);
        outcome.Fail(ErrorCode::Player_DeleteMyAccount_InvalidParameters);
    } else {
        ShowPrompt(Localized("Hesabınız başarıyla silindi", "Your account has been successfully deleted"), col_Green);
        outcome.Succeed(SuccessCode::Player_DeleteMyAccountPasswordMatchOk);
        outcome.Succeed(SuccessCode::Player_DeleteMyAccountUserFoundSuccessfully);
        outcome.Succeed(SuccessCode::Player_DeleteMyAccountParametersOk);
        outcome.Succeed(SuccessCode::Player_DeleteMyAccountSuccess);
        // The account is gone: nobody stays signed in to it, and its login is not offered again.
        PlayerInfoClass::isLogin = false;
        PlayerInfoClass::appStarted = false;
        // Bearer headers are built from this token, so clearing it keeps later requests from being
        // sent in the deleted account's name.
        PlayerInfoClass::token.clear();
        if (Preferences::GetString("RememberedMail").compare(email, Qt::CaseInsensitive) == 0) {
            Preferences::SetString("RememberedMail", "");
            Preferences::SetInt("RememberMeIsOn", 0);
            // The password is kept in the credential store, apart from the preferences, so
            // clearing the address alone would leave it behind.
            Credentials::Current().Remove("RememberedPass");
        }
        CallLater(kDeleteReturnSeconds, &APIManager::goToLauncher);
    }
}

// Resets the login flags before the profile scene loads. Unlike deletion, it leaves the token in
// place.
void APIManager::OpenPlayerInfoScene()
{
    PlayerInfoClass::isLogin = false;
    PlayerInfoClass::appStarted = false;
    Scenes::Load("UserInfoUpdateScene");
}
