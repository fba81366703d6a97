import QtQuick
import QtQuick3D
import Quorlin

// An arch that leads to another venue. The arch itself, named `objectName` (which starts with "gate"), is the trigger;
// those who arrive through it appear on "InstantiatePosition_" + that name, a few steps in front, facing away,
// spread over a patch of floor so that several arrivals do not stand in one another.
Node {
    id: gate

    property string destination
    property color color: "#2A9D8F"

    Block {
        x: -1.4
        y: 1.6
        size: Qt.vector3d(0.5, 3.2, 0.5)
        radius: 0.2
        color: gate.color
        solid: true
    }
    Block {
        x: 1.4
        y: 1.6
        size: Qt.vector3d(0.5, 3.2, 0.5)
        radius: 0.2
        color: gate.color
        solid: true
    }
    Block {
        y: 3.35
        size: Qt.vector3d(3.5, 0.7, 0.6)
        radius: 0.25
        color: gate.color
    }
    // The portal: a bright pane that reads as a way through.
    Model {
        y: 1.5
        source: "#Rectangle"
        scale: Qt.vector3d(0.023, 0.03, 1)
        materials: [
            PrincipledMaterial {
                baseColor: Qt.lighter(gate.color, 1.6)
                emissiveFactor: Qt.vector3d(0.35, 0.35, 0.35)
                roughness: 1
            }
        ]
    }
    Caption {
        y: 3.35
        z: 0.32
        height: 0.34
        text: gate.destination
    }
    // Someone who walks into the portal vanishes through it for those who watch.
    CharecterDisabler {
    }
    BoxCollider {
        isTrigger: true
        center: Qt.vector3d(0, 1.5, 0.3)
        size: Qt.vector3d(2.3, 3, 0.6)
    }
    // QML's nodes look along -Z, so the half turn faces the arrival away from the arch.
    Node {
        objectName: "InstantiatePosition_" + gate.objectName
        // Far enough in that the camera behind an arrival stays inside the room.
        z: 4.6
        eulerRotation.y: 180

        SpawnArea {
            width: 2.4
            depth: 0.8
        }
    }
}
