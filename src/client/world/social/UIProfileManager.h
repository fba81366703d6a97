#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The profile popup: a user's photo, avatar picture, name, company, e-mail, position, location and details, and
/// buttons to their social pages. Each setter shows its value at once; an empty text hides its line, and a social
/// button shows only while its link is a web address, which it opens in the system's browser. `ShowSignedInUser`
/// fills it with the signed-in user's own details.
class UIProfileManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Picture, userPhoto)
    SCENE_OBJECT(Picture, avatarImage)
    SCENE_OBJECT(Label, userName)
    SCENE_OBJECT(Label, company)
    SCENE_OBJECT(Label, email)
    SCENE_OBJECT(Label, position)
    SCENE_OBJECT(Label, location)
    SCENE_OBJECT(Label, details)
    SCENE_OBJECT(Button, button_Linkedin)
    SCENE_OBJECT(Button, button_Twitter)
    SCENE_OBJECT(Button, button_Instagram)
    SCENE_OBJECT(Button, button_Facebook)
    /// The popup that `ClosePopup` hides; the component's own object when left out.
    SCENE_OPTIONAL_OBJECT(GameObject, popup)

public:
    Q_INVOKABLE void SetUserPhoto(const QImage& sprite);
    Q_INVOKABLE void SetAvatarImage(const QImage& sprite);
    Q_INVOKABLE void SetUsername(const QString& first, const QString& last);
    Q_INVOKABLE void SetCompany(const QString& text);
    Q_INVOKABLE void SetEmail(const QString& text);
    Q_INVOKABLE void SetPosition(const QString& text);
    Q_INVOKABLE void SetLocation(const QString& text);
    Q_INVOKABLE void SetDetails(const QString& text);
    Q_INVOKABLE void SetLinkedin(const QString& link);
    Q_INVOKABLE void SetTwitter(const QString& link);
    Q_INVOKABLE void SetInstagram(const QString& link);
    Q_INVOKABLE void SetFacebook(const QString& link);
    Q_INVOKABLE void OpenLinkedin() const;
    Q_INVOKABLE void OpenTwitter() const;
    Q_INVOKABLE void OpenInstagram() const;
    Q_INVOKABLE void OpenFacebook() const;
    Q_INVOKABLE void ClosePopup();

    /// Shows the popup with the signed-in user's name, company and e-mail, and their avatar's picture when it has a
    /// secure link to one.
    Q_INVOKABLE void ShowSignedInUser();

    /// Whether a social link may be offered: an http or https address with a host.
    static bool IsWebLink(const QString& link);

    QString linkedinLink, twitterLink, instagramLink, facebookLink;

private:
    static void SetLine(const Label& label, const QString& text);
    static void SetLink(QString& stored, const Button& button, const QString& link);
    static void Open(const QString& link);
    Routine LoadAvatarImage(QString link);
};
