import QtQuick
import Quorlin

// The message box of a form. It starts hidden.
Picture {
    id: root

    readonly property TextPrompt prompt: textPrompt

    visible: false
    implicitWidth: 420
    implicitHeight: Math.max(48, message.implicitHeight + 22)
    radius: Theme.radius

    TextPrompt {
        id: textPrompt

        icon: mark
        text: message
        background: root
        backgroundColor: Theme.danger
        iconColor: Theme.text
        iconSprite: "icon:info"
    }

    Picture {
        id: mark

        x: 14
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: message

        objectName: "PromptText"
        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 14
        size: 15
        strong: true
        wrapMode: Text.Wrap
    }
}
