import QtQuick
import Quorlin

// The bar that a world's download fills. It appears once there is progress, and gives up on a load that has shown
// it for too long: the start scene then comes back with its connection-error notice.
Panel {
    id: root

    visible: false
    width: 420
    height: 76
    color: Theme.glass

    Loadingbar {
        progressImage: fill
        percentageText: percent
    }
    ConnectionErrorTimer {
    }

    Label {
        id: caption

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 14
        size: Theme.captionSize
        color: Theme.mutedText
        textKey: TextFieldTypes.Loading_Text
    }
    Label {
        id: percent

        objectName: "LoadingPercent"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        size: Theme.captionSize
        text: "0 %"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        height: 10
        radius: 5
        color: Theme.sunken

        Picture {
            id: fill

            objectName: "LoadingFill"
            anchors.fill: parent
            radius: 5
            color: WorldColors.outlineColor
            fill: 0
        }
    }
}
