import QtQuick
import QtQuick3D
import Quorlin.Engine

// One level of detail of the generated humanoid body: its materials, in the order of the body's slots.
Model {
    readonly property alias skinned: skinnedMesh

    castsShadows: false
    materials: [
        PrincipledMaterial {
            baseColor: "#e3b08f"
            roughness: 0.8
        },
        PrincipledMaterial {
            baseColor: "#4f7fc4"
            roughness: 0.85
        },
        PrincipledMaterial {
            baseColor: "#3b4256"
            roughness: 0.9
        },
        PrincipledMaterial {
            baseColor: "#2b2b30"
            roughness: 0.6
        },
        PrincipledMaterial {
            baseColor: "#4a3426"
            roughness: 0.9
        },
        PrincipledMaterial {
            baseColor: "#1f1b1d"
            roughness: 0.5
        }
    ]

    SkinnedMesh {
        id: skinnedMesh
    }
}
