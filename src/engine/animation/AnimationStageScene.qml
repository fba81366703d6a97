import QtQuick
import QtQuick3D
import Quorlin.Engine

// Generated figures on show: walking, sitting, waving and dancing in front, and further back the coarser levels of
// detail down to the flat billboard.
Scene {
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "#cfdbe6"
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-42, 160, 0)
        brightness: 1.1
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-15, -20, 0)
        brightness: 0.45
    }

    SceneCamera {
        objectName: "StageCamera"
        position: Qt.vector3d(0, 1.05, -4.5)
        eulerRotation: Qt.vector3d(-3, 180, 0)
        fieldOfView: 45
    }

    Model {
        objectName: "Floor"
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(1.2, 1.2, 1)
        materials: PrincipledMaterial {
            baseColor: "#efe6d8"
            roughness: 0.95
        }
    }

    Node {
        objectName: "Walker"
        x: -2.25

        HumanoidFigure {
            topColor: "#d9653b"
        }

        AnimatorCue {
            values: ({
                    "Speed": 0.5
                })
        }
    }

    Node {
        objectName: "Sitter"
        x: -0.75

        HumanoidFigure {
            female: true
            topColor: "#3f9e83"
            bottomColor: "#57466b"
            hairColor: "#2a1c14"
        }

        AnimatorCue {
            values: ({
                    "Sit": true
                })
        }

        Model {
            objectName: "Bench"
            source: "#Cube"
            position: Qt.vector3d(0, 0.2, 0.12)
            scale: Qt.vector3d(0.6, 0.4, 0.42)
            materials: PrincipledMaterial {
                baseColor: "#9a6a45"
                roughness: 0.8
            }
        }
    }

    Node {
        objectName: "Waver"
        x: 0.75

        HumanoidFigure {
            female: true
            skinColor: "#a8714f"
            topColor: "#e2b33c"
            hairColor: "#1b1411"
        }

        AnimatorCue {
            repeatTrigger: "Wave"
            every: 4
        }
    }

    Node {
        objectName: "Dancer"
        x: 2.25

        HumanoidFigure {
            skinColor: "#c98e6b"
            topColor: "#8a4fc4"
            hairColor: "#d0a060"
        }

        AnimatorCue {
            values: ({
                    "Dance_HandsUp": true
                })
        }
    }

    Node {
        objectName: "Near"
        position: Qt.vector3d(-1.5, 0, 2.5)

        HumanoidFigure {
            topColor: "#5a8f3c"
        }
    }

    Node {
        objectName: "Middle"
        position: Qt.vector3d(0, 0, 8)

        HumanoidFigure {
            female: true
            topColor: "#c43f5a"
        }
    }

    Node {
        objectName: "Far"
        position: Qt.vector3d(3, 0, 45)

        HumanoidFigure {
            topColor: "#3b6fc4"
        }
    }
}
