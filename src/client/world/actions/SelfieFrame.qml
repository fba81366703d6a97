import QtQuick
import Quorlin

// What the selfie mode lays over the screen: a frame around the view, the last shot's preview and the flash.
Item {
    property alias preview: previewPicture
    property alias flash: flashRect

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        color: "transparent"
        radius: Theme.panelRadius
        border.color: "#E6FFFFFF"
        border.width: 3
    }
    Picture {
        id: previewPicture

        objectName: "SelfiePreview"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 40
        width: parent.width / 4
        height: parent.height / 4
        radius: 12
        visible: false
    }
    Rectangle {
        id: flashRect

        objectName: "ShutterEffect"
        anchors.fill: parent
        color: "white"
        visible: false

        OpacityAnimator on opacity  {
            running: flashRect.visible
            from: 0.85
            to: 0
            duration: 600
        }
    }
}
