#pragma once

#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "client/avatar/settings/AvatarSettings.h"
#include "engine/scene/Component.h"

class AvatarBodySettings;

/// The two base bodies, by template name.
struct AvatarPrefabObj {
    QString male_Prefab = "AvatarMaleBody";
    QString female_Prefab = "AvatarFemaleBody";
};

/// Raised after every build in the avatar maker.
class AvatarCreatedEvent : public QObject {
    Q_OBJECT

signals:
    void raised();
};

/// The avatar builder: turns one avatar description into an avatar object, either assembled from a base body, head
/// shapes, wearables and colours, or taken whole from a premade template. A build finishes before it returns and
/// leaves the new avatar in `avatar`, with no parent and at the world origin (at `avatarPostion` in the headset start
/// scene); the caller owns it from then on. An item of the description that cannot be read or found is skipped with
/// a log line and never stops the build.
class LoadAvatar : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The preview point of the headset start scene.
    SCENE_OPTIONAL_OBJECT(GameObject, avatarPostion)

public:
    AvatarSettings avatarSettings;
    Ref<AvatarBodySettings> avatarBodySettings;
    AvatarPrefabObj avatarPrefabObj;
    GameObject avatar;
    const AvatarCustomizationElementsScriptableObject* maleCustomizationElements =
        &AvatarCustomizationElementsScriptableObject::Male();
    const AvatarCustomizationElementsScriptableObject* femaleCustomizationElements =
        &AvatarCustomizationElementsScriptableObject::Female();
    const UniqueAvatarList* uniqueAvatarList = &UniqueAvatarList::Shared();

    static AvatarCreatedEvent& onAvatarCreated();

    void CreateAvatar(const Json& json);
    /// Leaves `avatar` null when "uniqueid" names no template.
    void CreatePremadeAvatar(const Json& json);
    void CreateAvatarInMaker(const QString& json);
    /// Builds whichever kind the description asks for: premade when its "uniqueid" is a non-empty text.
    void Create(const Json& json);

    /// Applies the five head values of the record and their colours to the current body.
    void SetHeadSettings();
    /// Waits a moment, then sets up the body's levels of detail with its own thresholds.
    Routine SetLOD();

    /// Dresses `body` as `settings` says: head values and colours, then every wearable in the builder's order.
    static void Dress(AvatarBodySettings& body, const AvatarSettings& settings, bool isMaker = false);

private:
    void Build(bool isMaker);
    void PlaceInHeadsetScene();

    Json settingsJson;
    AvatarCustomizationUIManager::GENDER gender = AvatarCustomizationUIManager::MALE;
};
