/*
 * Fills the profile popup field by field and opens the social pages from it. The text setters go
 * through SetLine and the link setters through SetLink, so the rules for hiding a line or a button
 * each live in one place. A stored link is either a checked web address or empty, and the open
 * methods rely on that. ShowSignedInUser uses the same setters and then loads the avatar's picture
 * in the background.
 */
#include "client/world/social/UIProfileManager.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Device.h"
#include "net/http/Http.h"

#include <QImage>
#include <QUrl>

bool UIProfileManager::IsWebLink(const QString& link)
{
    // Strict parsing rejects a malformed address instead of repairing it. QUrl lowercases the
    // scheme, so "HTTPS" passes the comparison below. A bare "name/page" has neither scheme nor
    // host and is refused, as is a "mailto:" address, which has no host.
    const QUrl address(link.trimmed(), QUrl::StrictMode);
    return address.isValid() && !address.host().isEmpty()
           && (address.scheme() == "https" || address.scheme() == "http");
}

void UIProfileManager::SetLine(const Label& label, const QString& text)
{
    label.SetText(text);
    // Only the visibility looks at the trimmed text: three blanks hide the line, though the label
    // still holds them.
    label.SetActive(!text.trimmed().isEmpty());
}

void UIProfileManager::SetLink(QString& stored, const Button& button, const QString& link)
{
    // A refused link also clears the one stored before, so a button can't open the page of a
    // profile shown earlier. The button is visible exactly when the stored link is not empty.
    stored = IsWebLink(link) ? link.trimmed() : QString();
    button.SetActive(!stored.isEmpty());
}

void UIProfileManager::Open(const QString& link)
{
    // The browser gets the address as one argument; nothing else is opened.
    if (!link.isEmpty())
        Device::Current().OpenLink(link);
}

void UIProfileManager::SetUserPhoto(const QImage& sprite)
{
    userPhoto.SetImage(sprite);
    // A null image hides the picture instead of leaving an empty frame.
    userPhoto.SetActive(!sprite.isNull());
}

void UIProfileManager::SetAvatarImage(const QImage& sprite)
{
    avatarImage.SetImage(sprite);
    avatarImage.SetActive(!sprite.isNull());
}

void UIProfileManager::SetUsername(const QString& first, const QString& last)
{
    // The blank is added even when one of the names is empty.
    userName.SetText(first + " " + last);
}

void UIProfileManager::SetCompany(const QString& text)
{
    SetLine(company, text);
}

void UIProfileManager::SetEmail(const QString& text)
{
    SetLine(email, text);
}

void UIProfileManager::SetPosition(const QString& text)
{
    SetLine(position, text);
}

void UIProfileManager::SetLocation(const QString& text)
{
    SetLine(location, text);
}

void UIProfileManager::SetDetails(const QString& text)
{
    SetLine(details, text);
}

void UIProfileManager::SetLinkedin(const QString& link)
{
    SetLink(linkedinLink, button_Linkedin, link);
}

void UIProfileManager::SetTwitter(const QString& link)
{
    SetLink(twitterLink, button_Twitter, link);
}

void UIProfileManager::SetInstagram(const QString& link)
{
    SetLink(instagramLink, button_Instagram, link);
}

void UIProfileManager::SetFacebook(const QString& link)
{
    SetLink(facebookLink, button_Facebook, link);
}

void UIProfileManager::OpenLinkedin() const
{
    Open(linkedinLink);
}

void UIProfileManager::OpenTwitter() const
{
    Open(twitterLink);
}

void UIProfileManager::OpenInstagram() const
{
    Open(instagramLink);
}

void UIProfileManager::OpenFacebook() const
{
    Open(facebookLink);
}

void UIProfileManager::ClosePopup()
{
    (popup ? popup : Object()).SetActive(false);
}

void UIProfileManager::ShowSignedInUser()
{
    SetUsername(PlayerInfoClass::firstname, PlayerInfoClass::lastname);
    SetCompany(PlayerInfoClass::companyname);
    SetEmail(PlayerInfoClass::email);
    (popup ? popup : Object()).SetActive(true);
    // The popup is already showing by now, so the picture appears when it arrives and a slow
    // download doesn't hold back the text. A link that fails the check starts no download.
    const QString snapshot = TextOf(Member(PlayerInfoClass::avatarSettingsJsonObject, "avatarLOD"));
    if (PlayerManager::IsSnapshotLink(snapshot))
        StartRoutine(LoadAvatarImage(snapshot));
}

// The link is taken by value because the coroutine goes on after its caller has returned; a
// reference could outlive the caller's string.
Routine UIProfileManager::LoadAvatarImage(QString link)
{
    const Reply reply = co_await Http::Get(link);
    QImage picture;
    // The body is decoded only when the request succeeded. If either step fails, the avatar
    // picture stays as it was.
    if (reply.Failed() || !picture.loadFromData(reply.body)) {
        Log::Warning("The avatar's picture did not load: " + (reply.Failed() ? reply.error : QString("not a picture")));
        co_return;
    }
    SetAvatarImage(picture);
}
