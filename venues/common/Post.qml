import QtQuick
import QtQuick3D

// An upright cylinder standing on its node's origin: pillars, pots, table legs and poufs.
Model {
    id: post

    property real radius: 0.2
    property real height: 1
    property color color: "#C98B5A"

    source: "#Cylinder"
    scale: Qt.vector3d(radius / 50, height / 100, radius / 50)
    position.y: height / 2
    materials: [
        PrincipledMaterial {
            baseColor: post.color
            roughness: 0.8
        }
    ]
}
