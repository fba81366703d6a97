import QtQuick
import QtQuick3D
import Quorlin.Engine

// A camera in metres that the window shows while it is the active one of the greatest depth.
PerspectiveCamera {
    readonly property alias lens: cameraLens
    property alias depth: cameraLens.depth

    clipNear: 0.1
    clipFar: 500
    frustumCullingEnabled: true

    CameraLens {
        id: cameraLens
    }
}
