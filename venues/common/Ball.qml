import QtQuick
import QtQuick3D

// A sphere of a radius in metres, centred on its node: foliage, lamp globes and ornaments.
Model {
    id: ball

    property real radius: 0.5
    property color color: "#5FA36A"
    property real glow: 0

    source: "#Sphere"
    scale: Qt.vector3d(radius / 50, radius / 50, radius / 50)
    materials: [
        PrincipledMaterial {
            baseColor: ball.color
            roughness: 0.7
            emissiveFactor: Qt.vector3d(ball.glow, ball.glow, ball.glow)
        }
    ]
}
