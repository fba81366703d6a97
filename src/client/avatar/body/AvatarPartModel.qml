import QtQuick
import QtQuick3D
import Quorlin.Engine

// One mesh of an avatar: a body part or a wearable at one level of detail. Slot 0 is skin or the first colour, slot 1
// the second colour; a head uses all six (skin, brows, eye whites, lips, irises, pupils).
Model {
    castsShadows: false
    materials: [
        PrincipledMaterial {
            baseColor: "#e3b08f"
            roughness: 0.8
        },
        PrincipledMaterial {
            baseColor: "#4a3426"
            roughness: 0.85
        },
        PrincipledMaterial {
            baseColor: "#f7f5f0"
            roughness: 0.4
        },
        PrincipledMaterial {
            baseColor: "#c0675e"
            roughness: 0.6
        },
        PrincipledMaterial {
            baseColor: "#4b6a88"
            roughness: 0.35
        },
        PrincipledMaterial {
            baseColor: "#1b1719"
            roughness: 0.3
        }
    ]

    SkinnedMesh {
    }
}
