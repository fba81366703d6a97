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

    Model {
        source: root.shape
        instancing: NodeInstancing {
            places: root.places
            color: root.color
            // The built-in shapes are 100 units across.
            scale: Qt.vector3d(0.01, 0.01, 0.01)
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
