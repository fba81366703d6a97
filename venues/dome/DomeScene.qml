import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The dome: talks under a faceted dome, shown on a large curved screen above a round stage.
Venue {
    id: dome
    settings.scene: SceneSettings.SCENES.ICOSPHERE
    settings.chatRoomName: "dome"
    settings.isLocationListEnabled: true
    settings.isPresentationSystemEnabled: true
    settings.isChatSystemEnabled: true

    width: 28
    depth: 28
    wallHeight: 1.2
    trimColor: "#6C5CE7"
    floorColor: "#D9CCEB"
    skyColor: "#DCD6F7"
    spawn: Qt.vector3d(0, 0, 9)
    roofed: true

    Model {
        geometry: GeodesicDome {
            radius: 13.5
            subdivisions: 2
        }
        materials: [
            PrincipledMaterial {
                baseColor: "#EDE7FF"
                roughness: 0.9
            }
        ]
    }
    Disc {
        radius: 11.5
        color: "#A898D8"
    }
    Disc {
        radius: 9
        thickness: 0.05
        color: "#BDB0E4"
    }
    Plant {
        position: Qt.vector3d(-3, 0, 11)
    }
    Plant {
        position: Qt.vector3d(3, 0, 11)
    }

    Gate {
        objectName: "gate_foyer"
        destination: "Foyer"
        color: "#2A9D8F"
        position: Qt.vector3d(0, 0, 11.6)
        eulerRotation.y: 180
    }

    Node {
        objectName: "Stage"
        position: Qt.vector3d(0, 0, -7)

        Disc {
            radius: 3.4
            thickness: 0.5
            color: "#6C5CE7"
        }
        Disc {
            radius: 2.4
            thickness: 0.52
            color: "#A29BFE"
        }
    }
    PresenterStage {
        position: Qt.vector3d(0, 0, -10.6)
        screenWidth: 8
        screenHeight: 4.5
        lift: 4.2
        spot: Qt.vector3d(1.4, 0.5, 3.4)
        idle: "Dome talks"
        frameColor: "#6C5CE7"
        accent: "#A29BFE"
        sideScreen: false
    }
    // Where the dome's slides go: the big screen.
    Node {
        objectName: "PresentationPanelPdf"
        position: Qt.vector3d(0, 4.2, -10.57)
    }
    Display {
        paneName: "DomeScreen_1"
        position: Qt.vector3d(-7.4, 0, -7.2)
        eulerRotation.y: 45
        width: 4
        height: 2.4
        lift: 3.6
        idle: "Screen share"
        frame: "#6C5CE7"
    }
    Display {
        paneName: "DomeScreen_2"
        position: Qt.vector3d(7.4, 0, -7.2)
        eulerRotation.y: -45
        width: 4
        height: 2.4
        lift: 3.6
        idle: "Screen share"
        frame: "#6C5CE7"
    }

    Seating {
        objectName: "Seats"
        position: Qt.vector3d(0, 0, -3.5)
        rows: 3
        columns: 9
        spacing: 1.0
        rowSpacing: 1.6
        curve: 5
        color: "#2A9D8F"
    }

    Repeater3D {
        model: 6

        Ball {
            required property int index

            x: 10.5 * Math.sin(index * Math.PI / 3 + Math.PI / 6)
            y: 0.45
            z: 10.5 * Math.cos(index * Math.PI / 3 + Math.PI / 6)
            radius: 0.35
            color: "#F9C74F"
            glow: 0.5
        }
    }
    PointLight {
        position: Qt.vector3d(0, 8, -2)
        brightness: 0.35
        color: "#FFF1D6"
        constantFade: 1
        linearFade: 0
        quadraticFade: 0.002
    }
}
