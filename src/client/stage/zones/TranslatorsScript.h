#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
class NetworkView;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The interest groups set aside for voice: everybody, the presenter, and the interpreters' three languages.
struct VoiceInterestGroups {
    static constexpr quint8 general = 10;
    static constexpr quint8 presenter = 11;
    static constexpr quint8 interpreter1 = 201;
    static constexpr quint8 interpreter2 = 202;
    static constexpr quint8 interpreter3 = 203;
};

/// The two interpreter buttons of the local player's quick-action bar: "to the translation channel" and "to the
/// presenter's channel", of which one shows at a time and each press swaps them. They change no voice channel: a
/// seated listener picks an interpreter in the hub's language choice. For a translator a press on the first one
/// activates translation again. Remote copies do nothing.
class TranslatorsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)
    SCENE_OPTIONAL_OBJECT(GameObject, panelQuickActionsObj)

public:
    static constexpr float kActivateSeconds = 4;
    static inline const QString kTransChannel = "BTN_TransChannel";
    static inline const QString kAnnounceChannel = "BTN_AnnounceChannel";

    Button goTranslationChannel;
    Button goAnnouncerChannel;
    Ref<NetworkView> photonView;

    /// Whether the session's role is one of the interpreters'.
    static bool IsTranslator();
    Routine ActivateTranslation();
    Q_INVOKABLE void TranslationChannelPressed();
    Q_INVOKABLE void AnnouncerChannelPressed();

protected:
    void OnStart() override;
};
