import QtQuick
import QtQuick.Templates as T
import Quorlin

// A square choice of the avatar maker with a picture; the picture's colour is its frame's.
T.Button {
    id: root

    readonly property alias picture: tilePicture

    implicitWidth: 68
    implicitHeight: 68
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: 14
        color: "#EEF2F6"
        border.width: root.hovered || root.visualFocus ? 4 : 3
        border.color: tilePicture.color
    }

    contentItem: Item {
        Picture {
            id: tilePicture

            anchors.fill: parent
            anchors.margins: 4
            color: Theme.raised
        }
    }
}
