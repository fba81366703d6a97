import QtQuick
import QtQuick3D

// A potted shrub of round leaves, standing on its node's origin.
Node {
    id: plant

    property real size: 1
    property color leaves: "#5FA36A"
    property color pot: "#D9825B"

    scale: Qt.vector3d(size, size, size)

    Post {
        radius: 0.32
        height: 0.55
        color: plant.pot
    }
    Ball {
        y: 1.0
        radius: 0.5
        color: plant.leaves
    }
    Ball {
        x: 0.25
        y: 1.45
        z: 0.1
        radius: 0.34
        color: Qt.lighter(plant.leaves, 1.15)
    }
}
