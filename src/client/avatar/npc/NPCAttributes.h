#pragma once

#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/avatar/settings/AvatarSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One non-player character: names, title, gender, the place it belongs to, and what it does there. A scene authors
/// them in its character manager's list; the story game makes them at run time.
class NPCAttributes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString title MEMBER title)
    /// 1 male, 2 female; 0, unset, dresses as male.
    Q_PROPERTY(int gender READ GetGenderNumber WRITE SetGenderNumber)
    Q_PROPERTY(int anchorLocationId MEMBER anchorLocationId)
    Q_PROPERTY(Activity activity MEMBER activity)

public:
    /// How the character spends its time: standing where it appeared, strolling between the manager's stops, or
    /// going to a free seat and sitting there a while.
    enum Activity { IDLE, STROLL, SIT };
    Q_ENUM(Activity)

    explicit NPCAttributes(QObject* parent = nullptr) : QObject(parent) { }

    QString name;
    QString lastName;
    QString title;
    AvatarCustomizationUIManager::GENDER gender = AvatarCustomizationUIManager::NULL_GENDER;
    std::optional<AvatarSettings> avatarSettings;
    /// A place of the scene kinds' spawn places (10, 20, ... 61); 0 for none.
    int anchorLocationId = 0;
    Activity activity = IDLE;

    void SetGender(AvatarCustomizationUIManager::GENDER value) { gender = value; }
    AvatarCustomizationUIManager::GENDER GetGender() const { return gender; }
    void SetAvatarSettings(const AvatarSettings& settings) { avatarSettings = settings; }
    const std::optional<AvatarSettings>& GetAvatarSettings() const { return avatarSettings; }

private:
    int GetGenderNumber() const { return int(gender); }
    void SetGenderNumber(int value) { gender = AvatarCustomizationUIManager::GENDER(value); }
};
