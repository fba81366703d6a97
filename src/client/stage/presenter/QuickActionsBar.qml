import QtQuick
import Quorlin

// The row of icon buttons along the bottom of the screen; components add their buttons to it. It begins with the
// presenter's time left in a dynamic room.
Row {
    objectName: "PanelQuickActions"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 18
    spacing: 8

    Rectangle {
        objectName: "PresentationCountDown"
        visible: false
        width: time.implicitWidth + 52
        height: 46
        radius: 14
        color: Theme.glass
        border.color: Theme.line

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "timer"
                size: 20
            }
            Label {
                id: time

                objectName: "PresentationTime"
                anchors.verticalCenter: parent.verticalCenter
                strong: true
            }
        }
    }

    // The presenter's own camera, as the audience sees it, while the webcam is on.
    Picture {
        objectName: "LocalWebcamImage"
        visible: false
        width: 82
        height: 46
        radius: 10
        color: Theme.glass
    }
}
