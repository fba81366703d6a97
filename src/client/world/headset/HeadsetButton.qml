import QtQuick
import QtQuick3D
import Quorlin

// One button of the headset menu: a rounded key with a glyph that the pointer's ray can hit. Its object name says
// what the pointer does with it. It faces +Z, toward the wearer.
Node {
    id: key

    property string glyph
    property color color: Theme.raised
    property color glyphColor: Theme.text
    readonly property real side: 0.05

    GameObject.layer: Layers.VrRaycastObj

    // A trigger, so that the key stops no one while the pointer's ray still finds it.
    BoxCollider {
        isTrigger: true
        size: Qt.vector3d(key.side, key.side, 0.002)
    }
    Model {
        geometry: RoundedBox {
            size: Qt.vector3d(key.side, key.side, 0.01)
            radius: 0.008
            segments: 2
        }
        materials: [
            PrincipledMaterial {
                baseColor: key.color
                roughness: 0.6
                lighting: PrincipledMaterial.NoLighting
            }
        ]
    }
    Node {
        z: 0.006
        scale: Qt.vector3d(key.side / 60, key.side / 60, 1)

        Icon {
            x: -width / 2
            y: -height / 2
            name: key.glyph
            size: 40
            color: key.glyphColor
        }
    }
}
