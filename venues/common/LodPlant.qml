import QtQuick
import QtQuick3D
import Quorlin

// A flowering potted shrub that simplifies with distance: flowers and a rim up close, two clumps of leaves further
// off, one clump far away, and nothing beyond that. Stands on its node's origin.
Node {
    id: plant

    property real size: 1
    property color leaves: "#5FA36A"
    property color pot: "#D9825B"
    property color flowers: "#FD79A8"

    scale: Qt.vector3d(size, size, size)

    LodGroup {
        id: lod

        size: 1.8
        level0: [pot, rim, clump, top, flowerA, flowerB, flowerC]
        level1: [pot, clump, top]
        level2: [pot, clump]
        screenHeights: [0.3, 0.2, 0.05]
    }
    LodGroupController2 {
        objectLODGroup: lod
    }

    Post {
        id: pot

        radius: 0.32
        height: 0.55
        color: plant.pot
    }
    Post {
        id: rim

        y: 0.5
        radius: 0.35
        height: 0.08
        color: Qt.darker(plant.pot, 1.15)
    }
    Ball {
        id: clump

        y: 1.0
        radius: 0.5
        color: plant.leaves
    }
    Ball {
        id: top

        x: 0.25
        y: 1.45
        z: 0.1
        radius: 0.34
        color: Qt.lighter(plant.leaves, 1.15)
    }
    Ball {
        id: flowerA

        x: -0.3
        y: 1.25
        z: 0.32
        radius: 0.08
        color: plant.flowers
    }
    Ball {
        id: flowerB

        x: 0.35
        y: 1.1
        z: 0.38
        radius: 0.07
        color: plant.flowers
    }
    Ball {
        id: flowerC

        x: 0.1
        y: 1.72
        z: 0.2
        radius: 0.07
        color: "#F9C74F"
    }
}
