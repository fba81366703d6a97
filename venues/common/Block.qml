import QtQuick
import QtQuick3D
import Quorlin

// A rounded box in metres, centred on its node: walls, furniture, signs. A solid block stops walkers.
Model {
    id: block

    property vector3d size: Qt.vector3d(1, 1, 1)
    property real radius: 0.08
    property int segments: 2
    property color color: "#F7F1E8"
    property real roughness: 0.8
    property bool solid: false

    geometry: RoundedBox {
        size: block.size
        radius: block.radius
        segments: block.segments
    }
    materials: [
        PrincipledMaterial {
            baseColor: block.color
            roughness: block.roughness
            metalness: 0
        }
    ]

    BoxCollider {
        enabled: block.solid
        size: block.size
    }
}
