import QtQuick
import Quorlin

// The frame around a button under the pointer.
Rectangle {
    property color frameColor
    property real offset
    property real thickness
    readonly property Button button: parent as Button

    objectName: "Outline"
    anchors.centerIn: parent
    width: button ? button.width + offset : 0
    height: button ? button.height + offset : 0
    radius: button ? button.radius + offset / 2 : 0
    color: "transparent"
    border.color: frameColor
    border.width: thickness
}
