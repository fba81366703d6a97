import QtQuick
import QtQuick3D

// A framed banner facing +Z, its centre at `lift` above the node. The pane bears `areaName`, so the organiser's
// companion can put a picture on it; until then it shows the placeholder colour.
Node {
    id: banner

    property string areaName
    property real width: 3
    property real height: 1.5
    property real lift: 2
    property color placeholder: "#EDE7F6"
    property color frame: "#264653"
    // How much the picture glows once it is also the emission map.
    property real glow: 0
    readonly property alias pane: pane

    Block {
        y: banner.lift
        z: -0.05
        size: Qt.vector3d(banner.width + 0.16, banner.height + 0.16, 0.06)
        radius: 0.05
        segments: 1
        color: banner.frame
    }
    Model {
        id: pane

        objectName: banner.areaName
        y: banner.lift
        source: "#Rectangle"
        // Flat, so that a click target made over it is a thin slab.
        scale: Qt.vector3d(banner.width / 100, banner.height / 100, 0.0005)
        materials: [
            PrincipledMaterial {
                baseColor: banner.placeholder
                lighting: PrincipledMaterial.NoLighting
                emissiveFactor: Qt.vector3d(banner.glow, banner.glow, banner.glow)
            }
        ]
    }
}
