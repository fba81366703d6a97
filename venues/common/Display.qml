import QtQuick
import QtQuick3D

// A framed display facing +Z, its centre at `lift` above the node. The pane is the named anchor that the stage and
// the world video draw on; until then it shows the venue's name.
Node {
    id: display

    property string paneName
    property real width: 6
    property real height: 3.4
    property real lift: 2.6
    property string idle: "Quorlin"
    property color frame: "#264653"

    Block {
        y: display.lift
        z: -0.08
        size: Qt.vector3d(display.width + 0.3, display.height + 0.3, 0.12)
        radius: 0.12
        color: display.frame
    }
    Model {
        objectName: display.paneName
        y: display.lift
        source: "#Rectangle"
        scale: Qt.vector3d(display.width / 100, display.height / 100, 1)
        materials: [
            DefaultMaterial {
                diffuseColor: "#1D3557"
                lighting: DefaultMaterial.NoLighting
            }
        ]
    }
    Caption {
        y: display.lift
        z: 0.02
        height: display.height * 0.14
        color: "#A8DADC"
        text: display.idle
    }
}
