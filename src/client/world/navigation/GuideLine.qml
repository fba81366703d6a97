import QtQuick
import QtQuick3D

// The band that the path guide draws through its points, 0.3 m wide, in one call per segment.
Node {
    id: root

    // Positions in this node's space.
    property var points: []
    property color color: "#00B4D8"

    // Each segment's middle, heading and length, worked out here so that the segments need nothing but their entry.
    readonly property var segments: {
        const list = [];
        for (let i = 0; i + 1 < points.length; ++i) {
            const a = points[i];
            const b = points[i + 1];
            list.push({
                    "x": (a.x + b.x) / 2,
                    "y": (a.y + b.y) / 2,
                    "z": (a.z + b.z) / 2,
                    "yaw": Math.atan2(b.x - a.x, b.z - a.z) * 180 / Math.PI,
                    "length": Math.hypot(b.x - a.x, b.z - a.z),
                    "tint": color
                });
        }
        return list;
    }

    objectName: "GuideLine"

    Repeater3D {
        model: root.segments

        Model {
            id: segment

            required property var modelData

            source: "#Cube"
            position: Qt.vector3d(modelData.x, modelData.y, modelData.z)
            eulerRotation.y: modelData.yaw
            scale: Qt.vector3d(0.003, 0.0003, modelData.length / 100)
            materials: [
                PrincipledMaterial {
                    baseColor: segment.modelData.tint
                    emissiveFactor: Qt.vector3d(0.25, 0.5, 0.6)
                    opacity: 0.85
                }
            ]
        }
    }
}
