import QtQuick
import QtQuick3D
import Quorlin
import "common"

// An exhibitor's booth facing +Z: a coloured back wall with the exhibitor's name, a counter, and the catalogue
// stand, an empty anchor named "Catalogue_" + `number` where the catalogue goes.
Node {
    id: booth

    property int number: 1
    property string exhibitor
    property color color: "#2A9D8F"

    objectName: "Booth_" + number

    Disc {
        radius: 2.4
        thickness: 0.03
        color: Qt.lighter(booth.color, 1.7)
    }
    Block {
        y: 1.3
        z: -1.6
        size: Qt.vector3d(4, 2.6, 0.25)
        radius: 0.12
        color: booth.color
        solid: true
    }
    Caption {
        y: 2.1
        z: -1.45
        height: 0.38
        text: booth.exhibitor
    }
    Block {
        y: 0.5
        z: -0.2
        size: Qt.vector3d(2, 1, 0.7)
        radius: 0.16
        color: "#FFFFFF"
        solid: true
    }
    Block {
        y: 0.5
        z: 0.16
        size: Qt.vector3d(1.6, 0.24, 0.04)
        radius: 0.02
        color: booth.color
    }
    Node {
        objectName: "Catalogue_" + booth.number
        x: 1.6
        z: 0.6
        eulerRotation.y: -20

        Post {
            radius: 0.05
            height: 1.05
            color: "#264653"
        }
        Block {
            y: 1.15
            eulerRotation.x: -25
            size: Qt.vector3d(0.55, 0.4, 0.05)
            radius: 0.03
            color: "#FFFFFF"
        }
    }
}
