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
    readonly property PlayerListScript playerList: playerListScript
    // Room kept above the user list for the tips panel when it shows.
    property real topInset: 0
    // The stage shows this while the user presents.
    readonly property Item playerListAnnouncer: listeners
    readonly property PlayerListScript playerListScript: playerListScript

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

    // The participants, and for the presenter and for staff their own lists of them, one at a time behind tabs.
    Panel {
        id: users

        readonly property ScrollList shown: listeners.checked ? playerList : staff.checked ? adminList : list

        objectName: "UserListPanel"
        width: Math.min(360, parent.width * 0.4)
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.gap
        // Below the areas button in the top left corner.
        anchors.topMargin: 2 * Theme.gap + Theme.controlHeight + root.topInset
        height: Math.min(parent.height - anchors.topMargin - 2 * Theme.gap - Theme.controlHeight, parent.height * 0.55, 64 + Math.max(shown.contentHeight, nobody.visible ? 28 : 0))
        color: Theme.glass

        PlayerListScript {
            id: playerListScript

            localPlayerManager: root.hub
            userListContent: list.content
            listContent: playerList.content
            adminPanelListContent: adminList.content
            noOneUserListPlayer: nobody
            adminListOpener: staff
        }

        Row {
            x: Theme.gap
            y: 8
            spacing: 6

            Chip {
                id: everyone

                objectName: "TAB_UserList"
                checked: true
                text: Language.pick("Katılımcılar", "Participants")
            }
            // Shown by the stage while this user presents.
            Chip {
                id: listeners

                objectName: "TAB_PlayerList"
                visible: false
                text: Language.pick("Dinleyiciler", "Listeners")
                onVisibleChanged: if (!visible && checked)
                    everyone.checked = true
            }
            Chip {
                id: staff

                objectName: "TAB_AdminList"
                visible: false
                text: Language.pick("Yönetim", "Staff")
            }
        }

        IconButton {
            objectName: "BTN_MyProfile"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            width: 36
            height: 36
            sprite: "icon:account_circle"
            kind: Button.Quiet
            tip: Language.pick("Profilim", "My profile")
            onClicked: profilePopup.profile.ShowSignedInUser()
        }

        Label {
            id: nobody

            objectName: "NoOneUserList"
            x: Theme.gap
            y: 52
            size: 14
            color: Theme.mutedText
            visible: false
            text: Language.pick("Şu an burada başka kimse yok.", "Nobody else is here yet.")
            opacity: everyone.checked ? 1 : 0
        }

        ScrollList {
            id: list

            objectName: "UserList"
            x: Theme.gap
            y: 52
            width: parent.width - 2 * Theme.gap + 12
            height: parent.height - y - Theme.gap
            spacing: 6
            visible: everyone.checked
        }

        ScrollList {
            id: playerList

            objectName: "PlayerList"
            x: Theme.gap
            y: 52
            width: parent.width - 2 * Theme.gap + 12
            height: parent.height - y - Theme.gap
            spacing: 6
            visible: listeners.checked
        }

        ScrollList {
            id: adminList

            objectName: "AdminList"
            x: Theme.gap
            y: 52
            width: parent.width - 2 * Theme.gap + 12
            height: parent.height - y - Theme.gap
            spacing: 6
            visible: staff.checked
        }
    }

    ProfilePopup {
        id: profilePopup
    }

    // The notices fade in as they arrive, and stay while any is shown or the pointer is over them.
    Item {
        objectName: "NotificationPanel"
        width: Math.min(360, parent.width * 0.42)
        height: noticeColumn.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        opacity: 0

        UIHoverTransitions {
            id: noticeFade

            content: noticeColumn
            animationCurve: Curve {
                keys: [Qt.point(0, 0), Qt.point(0.4, 0.8), Qt.point(1, 1)]
            }
        }

        HoverHandler {
            onHoveredChanged: hovered ? noticeFade.PointerEnter() : noticeFade.PointerExit()
        }

        Column {
            id: noticeColumn

            objectName: "NotificationContent"
            width: parent.width
            spacing: 6

            NotificationManager {
                playerManager: root.hub
                content: noticeColumn
            }
        }
    }
}
