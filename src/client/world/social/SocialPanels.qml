import QtQuick
import Quorlin

// The local player's chat, user list and notices, over the world.
Item {
    id: root

    required property PlayerManager hub
    required property UIActionsScript actions
    readonly property Item notices: noticeColumn
    // For the quick-action bar's chat switch: the panel it shows, its field and send button, and this opener.
    readonly property CustomPhotonChatApp chat: chat
    readonly property Item chatPanel: chatPanel
    readonly property Item chatField: chatPanel.field
    readonly property Item chatSubmit: chatPanel.submit
    readonly property Item chatOpener: chatOpener
    // For the side panels' switch: the user list, which hides by turning see-through and letting touches pass.
    readonly property Item userList: users
    readonly property PlayerListScript playerList: listScript
    // Room kept above the user list for the tips panel when it shows.
    property real topInset: 0

    anchors.fill: parent

    // On this always-shown item, so that it hears the chat while the panel is closed. The quick-action bar opens and
    // closes the panel.
    CustomPhotonChatApp {
        id: chat

        playerManager: root.hub
        mOwnTransform: chatPanel.entries.content
        uMessageField: chatPanel.field
        textChatScrollRect: chatPanel.entries
        chatPanel: chatPanel
        openChatButton: chatOpener
    }

    ChatPanel {
        id: chatPanel

        hub: root.hub
        chat: chat
        actions: root.actions
    }

    // The quick-action bar's chat switch; it hides while the panel is open, which has its own close button.
    IconButton {
        id: chatOpener

        objectName: "BTN_Chat"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: Theme.controlHeight
        height: Theme.controlHeight
        sprite: "icon:chat"
        tip: Language.pick("Sohbet", "Chat")
        onClicked: root.actions.OpenChat()
    }

    Panel {
        id: users

        objectName: "UserListPanel"
        width: Math.min(340, parent.width * 0.4)
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.gap
        // Below the areas button in the top left corner.
        anchors.topMargin: 2 * Theme.gap + Theme.controlHeight + root.topInset
        height: Math.min(parent.height * 0.55, parent.height - anchors.topMargin - 2 * Theme.gap - Theme.controlHeight, 64 + Math.max(list.contentHeight, nobody.visible ? 28 : 0))
        color: Theme.glass

        PlayerListScript {
            id: listScript

            playerManager: root.hub
            content: list.content
            noOneUserListPlayer: nobody
        }

        Label {
            x: Theme.gap
            y: 10
            height: 32
            strong: true
            text: Language.pick("Katılımcılar", "Participants")
        }

        Label {
            id: nobody

            objectName: "NoOneUserList"
            x: Theme.gap
            y: 48
            size: 14
            color: Theme.mutedText
            visible: false
            text: Language.pick("Şu an burada başka kimse yok.", "Nobody else is here yet.")
        }

        ScrollList {
            id: list

            objectName: "UserList"
            x: Theme.gap
            y: 48
            width: parent.width - 2 * Theme.gap + 12
            height: parent.height - y - Theme.gap
            spacing: 6
        }
    }

    Column {
        id: noticeColumn

        objectName: "NotificationContent"
        width: Math.min(360, parent.width * 0.42)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        spacing: 6
    }
}
