import QtQuick
import Quorlin

// A toast. It brings its own canvas, so it can be shown in any scene.
ScreenCanvas {
    id: root

    objectName: "Toast"
    sortingOrder: Theme.toastOrder

    ToastMessageController {
        toastMessageText: message
        canvasGroup: bubble
    }

    Rectangle {
        id: bubble

        x: (root.width - width) / 2
        y: 84
        width: message.width + 76
        height: message.height + 28
        radius: 16
        color: Theme.raised
        border.color: WorldColors.outlineColor
        opacity: 0

        Icon {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: "info"
            color: WorldColors.outlineColor
        }

        Label {
            id: message

            objectName: "ToastText"
            x: 54
            y: 14
            width: Math.min(implicitWidth, 620)
            wrapMode: Text.Wrap
        }
    }
}
