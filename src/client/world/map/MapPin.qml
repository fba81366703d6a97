import QtQuick
import Quorlin

// A place on the map: a pin with its name, its point at the place.
Item {
    id: root

    property string text

    width: 0
    height: 0

    Icon {
        x: -width / 2
        y: -height
        name: "location_on"
        size: 34
        color: Theme.danger
    }
    Rectangle {
        x: -width / 2
        y: 4
        width: label.implicitWidth + 16
        height: label.implicitHeight + 6
        radius: 8
        color: Theme.raised

        Label {
            id: label

            objectName: "PinName"
            anchors.centerIn: parent
            text: root.text
            size: Theme.textSize - 3
        }
    }
}
