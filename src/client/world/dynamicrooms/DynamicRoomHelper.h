#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class DynamicRoomManagerCP;
Q_MOC_INCLUDE("client/world/dynamicrooms/DynamicRoomManagerCP.h")

/// The create-room form of a gate's area choice, offered where the gate leads to a room prototype. It keeps the
/// typed name in the room-name rule as it is typed, asks the portal to make the room in the signed-in member's
/// name, and on success hands the name to the player's room panel, which moves the user in.
class DynamicRoomHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(GameObject, bottomBar)
    SCENE_OBJECT(InputField, roomNameInputField)
    SCENE_OBJECT(GameObject, dynamicRoomInfoPopup)
    SCENE_OBJECT(Label, dynamicRoomInfoTitle)
    SCENE_OBJECT(Toggle, isPublicToggle)
    /// Disabled while the portal is asked.
    SCENE_OPTIONAL_OBJECT(Button, createButton)

public:
    /// The prototype that the gate the player walked into leads to; -1 when it leads to none.
    static inline int sceneIndex = -1;
    static inline QString sceneCompanionName;

    QString inputRoomName;
    bool isErrorExists = true;

    Q_INVOKABLE void roomNameValueChanged();
    Q_INVOKABLE void createDynamicRoom();

private:
    void OnStart() override;
    Routine Create(QString name, bool isPublic);
    void ShowResult(const QString& text);

    Ref<DynamicRoomManagerCP> dynamicRoomManagerCP;
};
