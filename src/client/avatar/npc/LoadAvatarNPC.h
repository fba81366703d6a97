#pragma once

#include "client/avatar/builder/LoadAvatar.h"

/// The avatar builder of a non-player character: it draws a random description of its gender and builds from its
/// record as it stands.
class LoadAvatarNPC : public LoadAvatar {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetGender(AvatarCustomizationUIManager::GENDER value) { npcGender = value; }
    /// Fills the record at random from the catalogue of the builder's gender; an unset gender is male. A list of the
    /// catalogue that is empty gives nothing of its kind.
    void SetAvatarSettings();
    /// Builds from the record in its current state.
    void CreateAvatar();

    static AvatarCreatedEvent& onAvatarCreated();

private:
    AvatarCustomizationUIManager::GENDER npcGender = AvatarCustomizationUIManager::NULL_GENDER;
};
