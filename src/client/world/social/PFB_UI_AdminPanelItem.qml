import QtQuick
import Quorlin

// One participant in the staff's list: name, raised hand and presenter mark, and the voice controls.
Rectangle {
    id: root

    width: parent ? parent.width : 320
    height: 48
    radius: Theme.radius
    color: hand.visible ? Qt.alpha(Theme.warning, 0.22) : (hover.hovered ? Theme.raisedHover : Theme.raised)

    HoverHandler {
        id: hover
    }

    AdminPanelListElement {
        playerNameText: name
        muteToggle: mute
        soundBlendToggle: blend
        handRiseIcon: hand
        image_Presenter: presenter
    }

    Row {
        id: marks

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            id: hand

            objectName: "HandRiseIcon"
            visible: false
            name: "front_hand"
            size: 20
            color: Theme.warning
        }
        Icon {
            id: presenter

            objectName: "PresenterMark"
            visible: false
            name: "co_present"
            size: 20
            color: Theme.success
        }
    }

    Label {
        id: name

        objectName: "PlayerName"
        anchors.left: marks.width > 0 ? marks.right : parent.left
        anchors.leftMargin: marks.width > 0 ? 8 : 12
        anchors.right: controls.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 15
        strong: true
        elide: Text.ElideRight
    }

    Row {
        id: controls

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Toggle {
            id: mute

            objectName: "TGL_Mute"
            text: Language.pick("Sessiz", "Mute")
        }
        Toggle {
            id: blend

            objectName: "TGL_Voice2D"
            text: "2D"

            Tooltip {
                text: Language.pick("Açıkken herkes onu duyar", "While on, everyone hears them")
            }
        }
    }
}
