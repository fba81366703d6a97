import QtQuick
import QtQuick3D

// The band that the path guide draws through its points, 0.3 m wide, in one call per segment.
Node {
    id: root

    // Positions in this node's space.
    property var points: []
    property color color: "#00B4D8"

    objectName: "GuideLine"

    Repeater3D {
        model: Math.max(root.points.length - 1, 0)

        Model {
            id: segment

            required property int index
            readonly property color tint: root.color

            readonly property vector3d from: root.points[index]
            readonly property vector3d to: root.points[index + 1]
            readonly property real length: Math.hypot(to.x - from.x, to.z - from.z)

            source: "#Cube"
            position: Qt.vector3d((from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2)
            eulerRotation.y: Math.atan2(to.x - from.x, to.z - from.z) * 180 / Math.PI
            scale: Qt.vector3d(0.003, 0.0003, length / 100)
            materials: [
                PrincipledMaterial {
                    baseColor: segment.tint
                    emissiveFactor: Qt.vector3d(0.25, 0.5, 0.6)
                    opacity: 0.85
                }
            ]
        }
    }
}
