#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The text chat panel of a world visit, on the local player's object only. The user sends a line to everyone, or
/// whispers with "@name text"; every line that arrives through the hubs becomes one entry with the sender, the text
/// and the local time. Names and messages are shown literally, never read as markup.
class CustomPhotonChatApp : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    /// The template of one entry.
    SCENE_VALUE(QString, messageTemplate, "PFB_ChatMessage")
    /// The list's column of entries.
    SCENE_OBJECT(GameObject, mOwnTransform)
    SCENE_OBJECT(InputField, uMessageField)
    SCENE_OBJECT(GameObject, textChatScrollRect)
    /// The panel that opens and closes.
    SCENE_OBJECT(GameObject, chatPanel)
    /// The switch that opens the panel; hidden where the scene has no chat.
    SCENE_OPTIONAL_OBJECT(GameObject, openChatButton)

public:
    /// What a typed text asks for: nothing, a line to everyone, or a whisper.
    struct Outgoing {
        enum Kind { None, Everyone, Whisper } kind = None;
        QString message;
        QString receiver;
    };
    /// Reads the field's text as the send step does. A whisper without a blank after the name sends nothing.
    static Outgoing Compose(QString text);
    /// The sender and the message of a carried line: the text before the first "][" and all after it.
    static std::pair<QString, QString> Split(const QString& line);

    int mCounter = 0;

    Q_INVOKABLE void SendButtonPressed();
    Q_INVOKABLE void InputOnEndEdit();
    void Append(const QString& line, bool whisper, const QString& receiver = {});
    void AddTextEntry(const QString& line, bool whisper, const QString& receiver);
    void SendScrollRectToBottom();

    /// Opens the panel through the quick-action bar with "@" and the name without blanks, then a blank, ready to type a
    /// whisper.
    void StartWhisper(const QString& playerName);

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void Send();
    Routine ScrollToBottom();
    Routine CaretToEnd();
};
