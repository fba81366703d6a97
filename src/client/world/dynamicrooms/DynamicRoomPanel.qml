import QtQuick
import QtQuick.Layouts
import Quorlin

// The local player's dynamic-room notices: the room's link on arrival, the copied note, the guest's exit warning.
Item {
    id: root

    required property PlayerManager playerManager

    objectName: "DynamicRoomPanel"
    GameObject.tag: "DynamicRoomManagerCP"
    anchors.fill: parent

    DynamicRoomManagerCP {
        id: panel

        playerManager: root.playerManager
        linkPopUp: linkPopup
        linkText: linkPopup.message
        linkCopiedPopUp: copied
        roomGuestWarning: guestWarning
    }

    PopupPanel {
        id: linkPopup

        objectName: "RoomLinkPopup"
        visible: false
        iconName: "link"

        Button {
            objectName: "BTN_CopyRoomLink"
            width: 140
            sprite: "icon:content_copy"
            text: Language.pick("Kopyala", "Copy")
            onClicked: panel.CopyLink()
        }

        Button {
            objectName: "BTN_CloseRoomLink"
            width: 140
            kind: Button.Secondary
            textKey: TextFieldTypes.OK_Button
            onClicked: linkPopup.visible = false
        }
    }

    PopupPanel {
        id: copied

        objectName: "RoomLinkCopied"
        visible: false
        iconName: "check_circle"
        accent: Theme.success
        text: Language.pick("Bağlantı kopyalandı.", "The link has been copied.")

        Button {
            objectName: "BTN_CopiedOK"
            width: 140
            textKey: TextFieldTypes.OK_Button
            onClicked: copied.visible = false
        }
    }

    PopupPanel {
        id: guestWarning

        objectName: "RoomGuestWarning"
        visible: false
        iconName: "door_front"
        accent: Theme.warning
        text: Language.pick("Misafirler odadan yalnızca çıkış düğmesiyle ayrılabilir.", "As a guest you leave the room only through the exit button.")

        Button {
            objectName: "BTN_LeaveRoom"
            width: 140
            kind: Button.Danger
            sprite: "icon:logout"
            text: Language.pick("Çıkış", "Exit")
            onClicked: panel.GoLauncher()
        }

        Button {
            objectName: "BTN_StayInRoom"
            width: 140
            kind: Button.Secondary
            textKey: TextFieldTypes.Cancel_Text
            onClicked: guestWarning.visible = false
        }
    }
}
