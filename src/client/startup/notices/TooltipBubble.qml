import QtQuick
import Quorlin

// What a Tooltip shows.
Rectangle {
    property alias text: label.text
    property alias ink: label.color
    property alias size: label.size
    property alias family: label.font.family

    objectName: "Tooltip"
    width: label.implicitWidth
    height: label.implicitHeight
    radius: size / 3

    Label {
        id: label

        objectName: "TooltipText"
        padding: 5
        leftPadding: 5 + size / 3
        rightPadding: leftPadding
    }
}
