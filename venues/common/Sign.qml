import QtQuick
import QtQuick3D

// A rounded board with a caption, standing on its node's origin and facing +Z.
Node {
    id: sign

    property alias text: caption.text
    property color color: "#264653"
    property color textColor: "#FFFFFF"
    property real width: 2
    property real boardHeight: 0.6
    property real lift: 2

    Block {
        y: sign.lift
        size: Qt.vector3d(sign.width, sign.boardHeight, 0.08)
        radius: 0.04
        color: sign.color
    }
    Caption {
        id: caption

        y: sign.lift
        z: 0.05
        height: sign.boardHeight * 0.5
        color: sign.textColor
    }
}
