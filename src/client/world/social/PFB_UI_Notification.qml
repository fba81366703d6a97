import QtQuick
import Quorlin

// A request notice: who asks for what, with accept and decline.
Rectangle {
    id: root

    width: parent ? parent.width : 340
    height: Math.max(64, message.implicitHeight + 24)
    radius: Theme.radius
    color: Theme.raised
    border.color: Theme.line

    UINotificationElement {
        id: element

        text: message
        buttonList: [accept, decline]
    }

    Icon {
        id: icon

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "badge"
        size: 24
        color: WorldColors.highlightColor
    }

    Label {
        id: message

        objectName: "NoticeText"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: decline.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    IconButton {
        id: decline

        objectName: "BTN_Decline"
        anchors.right: accept.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        sprite: "icon:close"
        kind: Button.Danger
        tip: Language.pick("Reddet", "Decline")
        onClicked: element.DeclineRequest()
    }

    IconButton {
        id: accept

        objectName: "BTN_Accept"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        sprite: "icon:check"
        kind: Button.Primary
        tip: Language.pick("Kabul et", "Accept")
        onClicked: element.AcceptRequest()
    }
}
