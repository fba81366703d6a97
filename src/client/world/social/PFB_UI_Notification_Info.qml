import QtQuick
import Quorlin

// An information notice; it closes by its button or by itself after a while.
Rectangle {
    id: root

    width: parent ? parent.width : 340
    height: Math.max(52, message.implicitHeight + 20)
    radius: Theme.radius
    color: Theme.raised
    border.color: Theme.line

    UINotificationElement {
        id: element

        text: message
        isInteractable: false
    }

    DisableObjectTimer {
        disableTime: 8
    }

    Icon {
        id: icon

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "info"
        size: 22
        color: Theme.mutedText
    }

    Label {
        id: message

        objectName: "NoticeText"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: close.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    IconButton {
        id: close

        objectName: "BTN_CloseNotice"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        sprite: "icon:close"
        kind: Button.Quiet
        tip: Language.pick("Kapat", "Close")
        onClicked: element.DestroyNotification()
    }
}
