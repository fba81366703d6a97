import QtQuick
import QtQuick3D

// Text in the world, centred on its node and facing +Z; `height` is the letters' height in metres.
Node {
    id: caption

    property alias text: label.text
    property color color: "#FFFFFF"
    property real height: 0.3

    scale: Qt.vector3d(height / 60, height / 60, 1)

    Text {
        id: label

        x: -width / 2
        y: -height / 2
        color: caption.color
        font.family: "Inter"
        font.pixelSize: 60
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }
}
