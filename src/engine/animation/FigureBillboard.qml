import QtQuick
import QtQuick3D
import Quorlin.Engine

// A flat picture of a figure that stands in for it far away.
Model {
    readonly property alias billboard: billboardComponent

    source: "#Rectangle"
    castsShadows: false
    receivesShadows: false
    materials: PrincipledMaterial {
        lighting: PrincipledMaterial.NoLighting
        alphaMode: PrincipledMaterial.Blend
        cullMode: Material.NoCulling
    }

    Billboard {
        id: billboardComponent
    }
}
