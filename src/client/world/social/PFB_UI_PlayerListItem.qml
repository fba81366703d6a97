import QtQuick
import Quorlin

// One listener in the presenter's list: their name, a raised hand, and the switch that gives them the floor.
Rectangle {
    id: root

    width: parent ? parent.width : 300
    height: 48
    radius: Theme.radius
    color: hand.visible ? Qt.alpha(Theme.warning, 0.22) : (hover.hovered ? Theme.raisedHover : Theme.raised)

    HoverHandler {
        id: hover
    }

    PlayerListElementScript {
        playerNameText: name
        toogleVoiceAtShow: voice
        handRiseIcon: hand
        handRiseFlash: flash
    }

    // A raised hand lights the row up and fades back.
    Picture {
        id: flash

        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"

        UILerpColor {
            image: flash
            startColorDefault: Qt.alpha(Theme.warning, 0.7)
            endColorDefault: Qt.alpha(Theme.warning, 0)
        }
    }

    Icon {
        id: hand

        objectName: "HandRiseIcon"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        name: "front_hand"
        size: 22
        color: Theme.warning
    }

    Label {
        id: name

        objectName: "PlayerName"
        anchors.left: hand.visible ? hand.right : parent.left
        anchors.leftMargin: hand.visible ? 8 : 12
        anchors.right: voice.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 15
        strong: true
        elide: Text.ElideRight
    }

    Toggle {
        id: voice

        objectName: "TGL_Voice2D"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: Language.pick("Söz ver", "Give the floor")

        Tooltip {
            text: Language.pick("Açıkken herkes onu duyar", "While on, everyone hears them")
        }
    }
}
