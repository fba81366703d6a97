import QtQuick
import QtQuick.Templates as T
import Quorlin

// The text chat of a world visit, at the right of the screen. Return sends; Shift+Return starts a new line.
Panel {
    id: root

    required property PlayerManager hub
    required property CustomPhotonChatApp chat
    required property UIActionsScript actions
    readonly property ScrollList entries: entries
    readonly property Item field: field
    readonly property Item submit: send

    objectName: "ChatPanel"
    // On a phone held sideways it keeps to a third of the screen, so that the world stays in view.
    width: Math.min(380, parent.width * (parent.height < 500 ? 0.32 : 0.42))
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.margins: Theme.gap
    // Beside the column of emoticon and settings buttons at the right edge, and below the voice status and the
    // camera buttons above it.
    anchors.rightMargin: 2 * Theme.gap + Theme.controlHeight
    anchors.topMargin: 3 * Theme.gap + 2 * Theme.controlHeight
    anchors.bottomMargin: 96
    visible: false
    color: Theme.glass

    ChatRoomNameController {
        playerManager: root.hub
        audioTextChannel: channelName
        textChatScrollRect: entries
    }

    Label {
        id: channelName

        objectName: "ChatChannelName"
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap - 100
        height: 32
        strong: true
        elide: Text.ElideRight
    }

    // The local time, beside the times on the entries.
    Label {
        objectName: "ChatClock"
        anchors.right: parent.right
        anchors.rightMargin: 52
        y: Theme.gap
        height: 32
        verticalAlignment: Text.AlignVCenter
        size: 13
        color: Theme.mutedText

        Clock {
        }
    }

    IconButton {
        objectName: "BTN_CloseChat"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: 36
        height: 36
        sprite: "icon:close"
        kind: Button.Quiet
        tip: Language.pick("Kapat", "Close")
        onClicked: root.actions.CloseChat()
    }

    ScrollList {
        id: entries

        objectName: "ChatEntries"
        x: Theme.gap
        y: 52
        width: parent.width - 2 * Theme.gap
        height: parent.height - y - composer.height - 2 * Theme.gap
        spacing: 10
    }

    Item {
        id: composer

        x: Theme.gap
        y: parent.height - height - Theme.gap
        width: parent.width - 2 * Theme.gap
        height: Math.min(120, Math.max(Theme.controlHeight, field.implicitHeight))

        T.TextArea {
            id: field

            objectName: "ChatField"
            anchors.left: parent.left
            anchors.right: send.left
            anchors.rightMargin: 8
            height: parent.height
            padding: 12
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: Theme.text
            selectionColor: WorldColors.color
            selectByMouse: true
            font.family: Theme.font
            font.pixelSize: 15
            placeholderText: Language.pick("Mesaj yaz, fısıltı için @isim", "Type a message, @name to whisper")
            placeholderTextColor: Qt.alpha(Theme.mutedText, 0.75)
            // Return belongs to the chat: it sends, or with Shift adds a line.
            Keys.onReturnPressed: event => event.accepted = true
            Keys.onEnterPressed: event => event.accepted = true
            Keys.onEscapePressed: focus = false

            background: FieldFrame {
                focused: field.activeFocus
            }
        }

        IconButton {
            id: send

            objectName: "BTN_SendChat"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Theme.controlHeight
            height: Theme.controlHeight
            sprite: "icon:send"
            tip: Language.pick("Gönder", "Send")
            onClicked: root.chat.SendButtonPressed()
        }
    }
}
