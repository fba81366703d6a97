import QtQuick
import Quorlin

// The tablet that rises into view while the local visitor opens the board from a drawing chair.
Item {
    id: root

    property alias drawManager: tablet.drawManager
    readonly property alias tablet: tablet

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: 360
    height: 240
    clip: true

    DrawTabletImage {
        id: tablet
    }
    Rectangle {
        objectName: "DrawTabletPicture"
        width: 320
        height: 210
        anchors.horizontalCenter: parent.horizontalCenter
        y: tablet.drawing && !tablet.boardShown ? 20 : root.height + 10
        radius: 22
        color: "#2B2D42"
        border.color: "#4A4E69"
        border.width: 3
        visible: y < root.height

        Behavior on y  {
            NumberAnimation {
                duration: 420
                easing.type: Easing.OutBack
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 14
            radius: 12
            color: "#F4F1EA"

            Icon {
                anchors.centerIn: parent
                name: "edit"
                size: 56
                color: "#2A9D8F"
            }
        }
    }
}
