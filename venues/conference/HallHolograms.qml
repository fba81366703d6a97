import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The two holograms beside the stage, over glowing pedestals. Stage staff show and hide them for everyone; they
// start hidden. Each is a slowly turning figure of light with a tall, leafy plant of four levels of detail beside
// the stage behind it.
Node {
    objectName: "HologramManager"

    HologramManager {
        zelbo_Holo: right.figure
        nubor_Holo: left.figure
    }

    component Pedestal: Node {
        id: pedestal

        property alias figure: figure
        property color light: "#9BF6FF"

        Disc {
            radius: 0.6
            thickness: 0.1
            color: "#2B2D42"
        }
        Disc {
            y: 0.1
            radius: 0.45
            thickness: 0.04
            color: pedestal.light
        }
        Node {
            id: figure

            objectName: pedestal.objectName + "_Figure"
            visible: false
            y: 0.14

            NumberAnimation on eulerRotation.y  {
                running: figure.visible
                from: 0
                to: 360
                duration: 9000
                loops: Animation.Infinite
            }

            Model {
                source: "#Cone"
                y: 0.9
                scale: Qt.vector3d(0.009, 0.018, 0.009)
                eulerRotation.x: 180
                materials: PrincipledMaterial {
                    baseColor: Qt.alpha(pedestal.light, 0.16)
                    emissiveFactor: Qt.vector3d(0.25, 0.45, 0.5)
                    alphaMode: PrincipledMaterial.Blend
                    lighting: PrincipledMaterial.NoLighting
                }
            }
            Model {
                source: "#Cylinder"
                y: 0.75
                scale: Qt.vector3d(0.0042, 0.0085, 0.0032)
                materials: PrincipledMaterial {
                    baseColor: Qt.alpha(pedestal.light, 0.7)
                    emissiveFactor: Qt.vector3d(0.3, 0.7, 0.8)
                    alphaMode: PrincipledMaterial.Blend
                }
            }
            Model {
                source: "#Sphere"
                y: 1.42
                scale: Qt.vector3d(0.0036, 0.0038, 0.0036)
                materials: PrincipledMaterial {
                    baseColor: Qt.alpha(pedestal.light, 0.75)
                    emissiveFactor: Qt.vector3d(0.35, 0.75, 0.85)
                    alphaMode: PrincipledMaterial.Blend
                }
            }
            Model {
                source: "#Sphere"
                x: 0.16
                y: 1.48
                z: 0.13
                scale: Qt.vector3d(0.0006, 0.0006, 0.0006)
                materials: PrincipledMaterial {
                    baseColor: "#FFFFFF"
                    lighting: PrincipledMaterial.NoLighting
                }
            }
        }
    }

    Pedestal {
        id: left

        objectName: "Hologram_Left"
        position: Qt.vector3d(-5.2, 0.6, -11.8)
        light: "#9BF6FF"
    }
    Pedestal {
        id: right

        objectName: "Hologram_Right"
        position: Qt.vector3d(5.2, 0.6, -11.8)
        light: "#FFC6FF"
    }
}
