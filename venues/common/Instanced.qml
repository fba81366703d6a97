import QtQuick
import QtQuick3D
import Quorlin

// One built-in shape drawn at many places in a single call: rows of lamps, chairs, beams, a skyline. Each place is
// {x, y, z} in metres, with optional sizes {w, h, d} in metres (the shape's full width, height and depth), a turn
// `yaw` in degrees and a colour `tint`; the model's own colour is used where a place has none.
Node {
    id: root

    property string shape: "#Cube"
    property var places: []
    property color color: "#FFFFFF"
    property real roughness: 0.8
    property real glow: 0

    Node {
        id: spots

        Repeater3D {
            model: root.places

            Node {
                required property var modelData
                property color tint: modelData.tint !== undefined ? modelData.tint : root.color

                position: Qt.vector3d(modelData.x, modelData.y !== undefined ? modelData.y : 0, modelData.z)
                eulerRotation.y: modelData.yaw !== undefined ? modelData.yaw : 0
                scale: Qt.vector3d((modelData.w !== undefined ? modelData.w : 1) / 100, (modelData.h !== undefined ? modelData.h : 1) / 100, (modelData.d !== undefined ? modelData.d : 1) / 100)
            }
        }
        Model {
            source: root.shape
            instancing: NodeInstancing {
                source: spots
            }
            materials: [
                PrincipledMaterial {
                    baseColor: "#FFFFFF"
                    roughness: root.roughness
                    emissiveFactor: Qt.vector3d(root.glow, root.glow, root.glow)
                }
            ]
        }
    }
}
