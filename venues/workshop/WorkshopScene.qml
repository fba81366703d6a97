import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The workshop: a long drawing table with tablets, a whiteboard and the presenter's corner.
Venue {
    settings.scene: SceneSettings.SCENES.CALISTAY
    settings.chatRoomName: "workshop"
    settings.isLocationListEnabled: true
    settings.isPresentationSystemEnabled: true
    settings.isChatSystemEnabled: true
    settings.isWorkshopPresentationModeEnabled: true
    settings.isDrawingSystemEnabled: true
    width: 20
    depth: 18
    wallHeight: 3.6
    trimColor: "#F4A261"
    floorColor: "#E4D3BE"
    spawn: Qt.vector3d(0, 0, 6.5)

    Gate {
        objectName: "gate_foyer"
        destination: "Foyer"
        color: "#6C5CE7"
        position: Qt.vector3d(6, 0, 8.4)
        eulerRotation.y: 180
    }

    // The wall board shows what is drawn on the shared board, frame and all.
    Node {
        objectName: "Whiteboard"
        position: Qt.vector3d(0, 0, -8.55)

        Block {
            y: 2
            size: Qt.vector3d(5.04, 2.96, 0.12)
            radius: 0.1
            color: "#264653"
        }
        Model {
            objectName: "WhiteboardPicture"
            y: 2
            z: 0.065
            source: "#Rectangle"
            scale: Qt.vector3d(0.0484, 0.028, 1)
            materials: [
                PrincipledMaterial {
                    baseColor: "#FFFFFF"
                    roughness: 0.4
                    metalness: 0
                }
            ]

            BoardPicture {
                surface: drawingBoard.surface
                pixelWidth: 1024
                pixelHeight: 592
                viewSize: 4.8
            }
        }
        Block {
            y: 0.5
            z: 0.12
            size: Qt.vector3d(3, 0.08, 0.16)
            radius: 0.03
            color: "#264653"
        }
    }

    workshopZone: workshopArea

    Node {
        id: workshopArea

        objectName: "WorkshopArea"

        WorkshopModeCollider {
        }
        CylinderCollider {
            isTrigger: true
            radius: 5.2
            height: 2.4
            center: Qt.vector3d(0, 1.2, 0)
        }

        Disc {
            radius: 5.2
            color: "#F6E2C7"
        }
        Block {
            y: 0.74
            size: Qt.vector3d(5.2, 0.1, 2.4)
            radius: 0.05
            color: "#C98B5A"
            solid: true
        }
        Block {
            x: -2
            y: 0.36
            size: Qt.vector3d(0.3, 0.7, 1.8)
            radius: 0.1
            color: "#A86E44"
        }
        Block {
            x: 2
            y: 0.36
            size: Qt.vector3d(0.3, 0.7, 1.8)
            radius: 0.1
            color: "#A86E44"
        }
        // A tablet at every place.
        Repeater3D {
            model: [-1.6, 0, 1.6]

            Node {
                required property real modelData

                x: modelData

                Block {
                    y: 0.8
                    z: 0.75
                    size: Qt.vector3d(0.6, 0.03, 0.42)
                    radius: 0.015
                    segments: 1
                    color: "#2B2D42"
                }
                Block {
                    y: 0.8
                    z: -0.75
                    size: Qt.vector3d(0.6, 0.03, 0.42)
                    radius: 0.015
                    segments: 1
                    color: "#2B2D42"
                }
            }
        }
        DrawingChairs {
            z: 1.7
            firstViewId: 70
        }
        DrawingChairs {
            z: -1.7
            eulerRotation.y: 180
            first: 4
            firstViewId: 73
        }
    }

    Node {
        objectName: "Stage"
        position: Qt.vector3d(-6.2, 0, -6)

        Disc {
            radius: 1.6
            thickness: 0.12
            color: "#F4A261"
        }
        Block {
            y: 0.65
            size: Qt.vector3d(0.7, 1.0, 0.5)
            radius: 0.12
            color: "#264653"
        }
    }
    PresenterStage {
        position: Qt.vector3d(-6.2, 0, -8.65)
        screenWidth: 4.4
        screenHeight: 2.4
        lift: 2.1
        spot: Qt.vector3d(1.0, 0.12, 2.65)
        idle: "Workshop"
        frameColor: "#264653"
        accent: "#F4A261"
        sideScreen: false
    }
    // Shown while the local visitor presents: the presenter stays in the presenter's corner.
    Node {
        objectName: "AnnouncerBlocker"
        position: Qt.vector3d(-6.2, 0, -3.9)
        visible: false

        AnnouncerBlocker {
        }
        BoxCollider {
            center: Qt.vector3d(0, 0.6, 0)
            size: Qt.vector3d(2.6, 1.2, 0.3)
        }

        Post {
            x: -1.2
            radius: 0.06
            height: 0.9
            color: "#264653"
        }
        Post {
            x: 1.2
            radius: 0.06
            height: 0.9
            color: "#264653"
        }
        Block {
            y: 0.85
            size: Qt.vector3d(2.4, 0.08, 0.08)
            radius: 0.04
            color: "#E76F51"
        }
    }

    Node {
        objectName: "Shelf"
        position: Qt.vector3d(9.4, 0, -2)
        eulerRotation.y: -90

        Block {
            y: 1
            size: Qt.vector3d(3, 2, 0.5)
            radius: 0.08
            color: "#F8F3EA"
        }
        Block {
            x: -0.8
            y: 1.45
            z: 0.12
            size: Qt.vector3d(1, 0.5, 0.3)
            radius: 0.06
            color: "#E76F51"
        }
        Block {
            x: 0.6
            y: 0.75
            z: 0.12
            size: Qt.vector3d(1.3, 0.5, 0.3)
            radius: 0.06
            color: "#2A9D8F"
        }
    }
    // The board that the drawing chairs open.
    DrawingBoard {
        id: drawingBoard
    }
    Sign {
        position: Qt.vector3d(9.6, 0, 4)
        eulerRotation.y: -90
        text: "Draw together"
        color: "#F4A261"
        textColor: "#4A2C0F"
        width: 3
        lift: 2.4
    }
    Plant {
        position: Qt.vector3d(-9, 0, 7.5)
    }
    Plant {
        position: Qt.vector3d(9, 0, -8)
        size: 1.2
    }
}
