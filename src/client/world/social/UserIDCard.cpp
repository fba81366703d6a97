/*
 * Fills both sides of a business card view from a JSON record, once, when the component starts.
 * The record becomes a plain struct first, and labels, pictures and link buttons are then set from
 * it. The two pictures arrive later through separate routines, so the text does not wait for the
 * network. The copy handlers read the labels back, while the link handlers use the addresses kept
 * at start.
 */
#include "client/world/social/UserIDCard.h"

#include "engine/device/Device.h"
#include "net/http/Http.h"

#include <QImage>

std::optional<UserIDCard::IDCard> UserIDCard::IDCard::From(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    const auto text = [&json](const char* key) { return TextOf(Member(json, key)); };
    // The values are matched to the fields of IDCard by position alone, so this list must follow
    // the order of their declaration. All are strings, and a swapped pair would still compile.
    return IDCard{text("pp"),          text("email"),      text("firstname"), text("lastname"),   text("phonenumber"),
                  text("facebook"),    text("twitter"),    text("instagram"), text("linkedin"),   text("discord"),
                  text("companyname"), text("department"), text("position"),  text("jobdetails"), text("country"),
                  text("state"),       text("other"),      text("bio"),       text("qr")};
}

void UserIDCard::OnStart()
{
    const std::optional<IDCard> card = IDCard::From(idCardObject);
    if (!card)
        return;
    idcard = *card;
    frontNameText.SetText(idcard.firstname + " " + idcard.lastname);
    frontCompanyText.SetText(idcard.companyname);
    frontPhoneText.SetText(idcard.phonenumber);
    frontEmailText.SetText(idcard.email);
    backCompanyText.SetText(idcard.companyname);
    backDepartmentText.SetText(idcard.department);
    backPositionText.SetText(idcard.position);
    backBioText.SetText(idcard.bio);
    // With "12 Hill Road", "Ohio" and "USA" the line reads "12 Hill Road Ohio / USA". CopyAddress
    // copies this joined text.
    backAddressText.SetText(idcard.other + " " + idcard.state + " / " + idcard.country);
    StartRoutine(LoadPicture(idcard.pp, userImage));
    StartRoutine(LoadPicture(idcard.qr, userQRCode));

    facebookLink = idcard.facebook;
    instaLink = idcard.instagram;
    xLink = idcard.twitter;
    linkedinLink = idcard.linkedin;
    discordLink = idcard.discord;
    const std::pair<GameObject, QString> links[] = {{but_Facebook, facebookLink},
                                                    {but_Insta, instaLink},
                                                    {but_X, xLink},
                                                    {but_Linkedin, linkedinLink},
                                                    {but_discord, discordLink}};
    // A link of exactly "#" stands for no link, and its button is hidden.
    for (const auto& [button, link] : links)
        button.SetActive(link != "#");
}

// Both parameters are taken by value because the routine goes on after its caller has returned; a
// reference could dangle once the download is awaited.
Routine UserIDCard::LoadPicture(QString link, Picture target)
{
    if (link.isEmpty())
        co_return;
    const Reply reply = co_await Http::Get(link);
    QImage picture;
    // The body is decoded only if the request succeeded. Either failure ends the routine before
    // the target is touched.
    if (reply.Failed() || !picture.loadFromData(reply.body)) {
        Log::Warning(Object().Name() + " " + (reply.Failed() ? reply.error : QString("not a picture")));
        co_return;
    }
    // The image is set before the widget is activated, so it does not appear without its picture.
    target.SetImage(picture);
    target.SetActive(true);
}

void UserIDCard::Open(const QString& link)
{
    if (!Device::Current().OpenLink(link))
        Log::Warning("Not opened, as it is no web address: " + link);
}

void UserIDCard::CopyPhone()
{
    Device::Current().CopyToClipboard(frontPhoneText.Text());
}

void UserIDCard::CopyEmail()
{
    Device::Current().CopyToClipboard(frontEmailText.Text());
}

void UserIDCard::CopyAddress()
{
    Device::Current().CopyToClipboard(backAddressText.Text());
}

void UserIDCard::CopyBio()
{
    Device::Current().CopyToClipboard(backBioText.Text());
}

void UserIDCard::OpenLinkFacebook()
{
    Open(facebookLink);
}

void UserIDCard::OpenLinkInstagram()
{
    Open(instaLink);
}

void UserIDCard::OpenLinkX()
{
    Open(xLink);
}

void UserIDCard::OpenLinkLinkedin()
{
    Open(linkedinLink);
}

void UserIDCard::OpenLinkDiscord()
{
    Open(discordLink);
}

void UserIDCard::DestroyObject()
{
    Object().Destroy();
}
