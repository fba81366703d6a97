import QtQuick
import QtQuick3D

// A flat round slab lying on its node's origin: rugs, dance floors, stages and table tops.
Model {
    id: disc

    property real radius: 1
    property real thickness: 0.04
    property color color: "#E9C46A"

    source: "#Cylinder"
    scale: Qt.vector3d(radius / 50, thickness / 100, radius / 50)
    position.y: thickness / 2
    materials: [
        PrincipledMaterial {
            baseColor: disc.color
            roughness: 0.85
        }
    ]
}
