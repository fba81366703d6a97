import QtQuick
import QtQuick3D
import Quorlin
import "common"

// A tall indoor palm that keeps four levels of detail, from every frond up close to a single crown far away.
Node {
    id: palm

    LodGroup {
        id: lod

        size: 2.6
        level0: [pot, trunk, crown, frondA, frondB, frondC, frondD]
        level1: [pot, trunk, crown, frondA, frondB]
        level2: [pot, trunk, crown]
        level3: [crown]
        screenHeights: [1, 0.4, 0.3, 0.05]
    }
    LodGroupController3 {
        objectLODGroup: lod
    }

    Post {
        id: pot

        radius: 0.36
        height: 0.6
        color: "#264653"
    }
    Post {
        id: trunk

        y: 0.5
        radius: 0.07
        height: 1.5
        color: "#8A6A55"
    }
    Ball {
        id: crown

        y: 2.1
        radius: 0.45
        color: "#52B788"
    }
    Ball {
        id: frondA

        x: 0.45
        y: 1.95
        radius: 0.3
        color: "#74C69D"
    }
    Ball {
        id: frondB

        x: -0.45
        y: 1.95
        radius: 0.3
        color: "#74C69D"
    }
    Ball {
        id: frondC

        z: 0.45
        y: 1.9
        radius: 0.28
        color: "#40916C"
    }
    Ball {
        id: frondD

        z: -0.45
        y: 1.9
        radius: 0.28
        color: "#40916C"
    }
}
