#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A received business card: both sides, the photo and the QR picture, copy buttons and the social links. Its
/// creator hands it the card before it starts; a card that is no record leaves the view empty. Lives until closed.
class UserIDCard : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(GameObject, but_Facebook)
    SCENE_OBJECT(GameObject, but_Insta)
    SCENE_OBJECT(GameObject, but_X)
    SCENE_OBJECT(GameObject, but_Linkedin)
    SCENE_OBJECT(GameObject, but_discord)
    SCENE_OBJECT(Label, frontNameText)
    SCENE_OBJECT(Label, frontCompanyText)
    SCENE_OBJECT(Label, frontPhoneText)
    SCENE_OBJECT(Label, frontEmailText)
    SCENE_OBJECT(Label, backCompanyText)
    SCENE_OBJECT(Label, backDepartmentText)
    SCENE_OBJECT(Label, backPositionText)
    SCENE_OBJECT(Label, backBioText)
    SCENE_OBJECT(Label, backAddressText)
    SCENE_OBJECT(Picture, userImage)
    SCENE_OBJECT(Picture, userQRCode)

public:
    struct IDCard {
        QString pp, email, firstname, lastname, phonenumber, facebook, twitter, instagram, linkedin, discord,
            companyname, department, position, jobdetails, country, state, other, bio, qr;
        /// Reads the portal's card by key name; none unless `json` is an object.
        static std::optional<IDCard> From(const Json& json);
    };

    Json idCardObject;
    IDCard idcard;
    QString facebookLink, instaLink, xLink, linkedinLink, discordLink;

    Q_INVOKABLE void CopyPhone();
    Q_INVOKABLE void CopyEmail();
    Q_INVOKABLE void CopyAddress();
    Q_INVOKABLE void CopyBio();
    /// A link opens only when it is a web address; the device refuses every other scheme.
    Q_INVOKABLE void OpenLinkFacebook();
    Q_INVOKABLE void OpenLinkInstagram();
    Q_INVOKABLE void OpenLinkX();
    Q_INVOKABLE void OpenLinkLinkedin();
    Q_INVOKABLE void OpenLinkDiscord();
    Q_INVOKABLE void DestroyObject();

protected:
    void OnStart() override;

private:
    Routine LoadPicture(QString link, Picture target);
    static void Open(const QString& link);
};
