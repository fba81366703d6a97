import QtQuick
import QtQuick3D
import Quorlin
import "common"

// What the organiser dresses from outside through the companion: the banners, the holographic strip, the screen by
// the assistant's corner, the sponsor's kiosk and the information stand with its brochure.
Node {
    Banner {
        areaName: "Banner_Welcome"
        // Just in front of the back wall, above the note board.
        position: Qt.vector3d(0, 0, -12.6)
        width: 5.8
        height: 1
        lift: 3.12
    }
    // A strip whose stripes drift sideways.
    Model {
        objectName: "HoloStrip"
        position: Qt.vector3d(0, 2.5, -12.58)
        source: "#Rectangle"
        scale: Qt.vector3d(0.058, 0.0012, 0.0005)
        materials: [
            PrincipledMaterial {
                id: holo

                property Texture holoEffectTex
                property real drift

                baseColor: "#A29BFE"
                baseColorMap: holoEffectTex
                lighting: PrincipledMaterial.NoLighting
                NumberAnimation on drift  {
                    from: 0
                    to: 1
                    duration: 6000
                    loops: Animation.Infinite
                }
            }
        ]
        Binding {
            target: holo.holoEffectTex
            property: "positionU"
            value: holo.drift
            when: holo.holoEffectTex !== null
        }
    }
    Banner {
        areaName: "Banner_Sponsor"
        position: Qt.vector3d(-14.62, 0, 6.5)
        eulerRotation.y: 90
        width: 3.2
        height: 1.6
        lift: 1.9
    }
    Banner {
        areaName: "Banner_Schedule"
        position: Qt.vector3d(14.62, 0, 6.5)
        eulerRotation.y: -90
        width: 3.2
        height: 1.6
        lift: 1.9
        glow: 0.35
    }
    // The screen by the assistant's corner, which plays what the organiser links.
    Node {
        position: Qt.vector3d(14.62, 1.9, -8.6)
        eulerRotation.y: -90

        Block {
            z: -0.05
            size: Qt.vector3d(3.36, 1.96, 0.06)
            radius: 0.05
            segments: 1
            color: "#264653"
        }
        Model {
            objectName: "Foyer_Stage_Screen"
            source: "#Rectangle"
            scale: Qt.vector3d(0.032, 0.018, 0.0005)
            materials: [
                PrincipledMaterial {
                    baseColor: "#1D3557"
                    lighting: PrincipledMaterial.NoLighting
                }
            ]

            VideoPlayer {
            }
        }
    }

    // The information stand: a canopy over a counter, and the brochure that the companion links.
    Node {
        objectName: "InfoStand"
        position: Qt.vector3d(-12.4, 0, 2.6)
        eulerRotation.y: 90

        Block {
            y: 0.5
            size: Qt.vector3d(1.6, 1, 0.6)
            color: "#FFFFFF"
            solid: true
        }
        Post {
            x: -0.75
            radius: 0.04
            height: 2.3
            color: "#3D3D4E"
        }
        Post {
            x: 0.75
            radius: 0.04
            height: 2.3
            color: "#3D3D4E"
        }
        Block {
            objectName: "Foyer_Canopy"
            y: 2.35
            size: Qt.vector3d(1.9, 0.12, 0.9)
            radius: 0.05
            color: "#2A9D8F"
        }
        Block {
            objectName: "InfoStand_Brochure"
            y: 1.25
            z: 0.1
            eulerRotation.x: -15
            size: Qt.vector3d(0.42, 0.56, 0.03)
            radius: 0.02
            color: "#F4A261"

            PdfLinkChecker {
            }
        }
    }

    // The sponsor's kiosk, which the organiser may show or hide.
    Node {
        objectName: "Foyer_Sponsor_Kiosk"
        position: Qt.vector3d(12.4, 0, 2.6)
        eulerRotation.y: -90

        Block {
            objectName: "KioskCounter"
            y: 0.5
            size: Qt.vector3d(1.4, 1, 0.7)
            color: "#264653"
            solid: true
        }
        Ball {
            y: 1.35
            radius: 0.3
            color: "#E76F51"
            glow: 0.3
        }
    }
}
