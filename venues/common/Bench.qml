import QtQuick
import QtQuick3D

// A padded bench for two or three, standing on its node's origin, its seat facing +Z.
Node {
    id: bench

    property real length: 2
    property color color: "#E76F51"

    Block {
        y: 0.23
        size: Qt.vector3d(bench.length, 0.42, 0.6)
        radius: 0.16
        color: bench.color
        solid: true
    }
    Block {
        y: 0.62
        z: -0.26
        size: Qt.vector3d(bench.length, 0.5, 0.16)
        radius: 0.07
        color: Qt.darker(bench.color, 1.12)
    }
}
