import QtQuick
import Quorlin

// One participant in the moderation panel: who they are on the first line, the viewer's controls on the second.
Rectangle {
    id: root

    width: parent ? parent.width : 480
    height: controls.visibleChildren.length > 0 ? controls.y + controls.implicitHeight + 10 : 52
    radius: Theme.radius
    color: hover.hovered ? Theme.raisedHover : Theme.raised

    HoverHandler {
        id: hover
    }

    AdminPanelListElement {
        id: row

        playerNameText: name
        roleIcon: role
        handRiseIcon: hand
        image_Presenter: presenting
        muteToggle: mute
        muteToggleObj: mute
        soundBlendToggle: flat
        sound2dObj: flat
        sceneSenderDropdown: rooms
        sceneSenderObj: rooms
        interestGroupSendField: group
        intGroupFieldObj: group
        intGroupSearchBtn: sendGroup
        makeAnnBtnObj: makePresenter
        retireAnnBtnObj: retirePresenter
        kickBtn: kick
        banBtn: ban
    }

    Row {
        id: who

        x: 12
        y: 8
        height: 36
        width: parent.width - 24
        spacing: 8

        Picture {
            id: role

            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            visible: false
            color: WorldColors.outlineColor
        }
        Label {
            id: name

            objectName: "PlayerName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, who.width - 120)
            size: 15
            strong: true
            elide: Text.ElideRight
        }
        Icon {
            id: hand

            objectName: "HandRiseIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            name: "front_hand"
            size: 20
            color: "#F4A261"
        }
        Rectangle {
            id: presenting

            objectName: "PresenterMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            width: presenterText.implicitWidth + 16
            height: 24
            radius: 12
            color: "#E76F51"

            Label {
                id: presenterText

                anchors.centerIn: parent
                size: 12
                strong: true
                text: Language.pick("Sunucu", "Presenter")
            }
        }
    }

    Flow {
        id: controls

        x: 12
        y: 52
        width: parent.width - 24
        spacing: 6

        Toggle {
            id: mute

            objectName: "TGL_Mute"
            height: 36
            text: Language.pick("Sustur", "Mute")
        }
        Toggle {
            id: flat

            objectName: "TGL_Voice2D"
            height: 36
            text: Language.pick("2D ses", "2D voice")
        }
        Dropdown {
            id: rooms

            objectName: "DD_SendToRoom"
            width: 170
            height: 36
        }
        IconButton {
            id: makePresenter

            objectName: "BTN_MakePresenter"
            width: 36
            height: 36
            sprite: "icon:co_present"
            tip: Language.pick("Sunucu yap", "Make presenter")
            onClicked: row.MakePresenter()
        }
        IconButton {
            id: retirePresenter

            objectName: "BTN_RetirePresenter"
            width: 36
            height: 36
            sprite: "icon:cancel_presentation"
            tip: Language.pick("Sunuculuğu bitir", "End their presentation")
            onClicked: row.RetirePresenter()
        }
        InputField {
            id: group

            objectName: "IF_Group"
            width: 64
            height: 36
            placeholderText: Language.pick("Grup", "Group")
            inputMethodHints: Qt.ImhDigitsOnly
        }
        IconButton {
            id: sendGroup

            objectName: "BTN_SendGroup"
            width: 36
            height: 36
            sprite: "icon:group_add"
            tip: Language.pick("Gruba gönder", "Send to the group")
            onClicked: row.SendToGroup()
        }
        IconButton {
            id: kick

            objectName: "BTN_Kick"
            width: 36
            height: 36
            sprite: "icon:logout"
            tip: Language.pick("Dünyadan çıkar", "Send out of the world")
            onClicked: row.Kick()
        }
        IconButton {
            id: ban

            objectName: "BTN_Ban"
            width: 36
            height: 36
            kind: Button.Danger
            sprite: "icon:block"
            tip: Language.pick("Banla", "Ban")
            onClicked: row.Ban()
        }
    }
}
