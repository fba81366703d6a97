import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The expo: exhibitors' booths with their catalogues, meeting tables and a silent zone with a small stage.
Venue {
    settings.scene: SceneSettings.SCENES.EXPO
    settings.chatRoomName: "expo"
    settings.isLocationListEnabled: true
    settings.isCatalogSystemEnabled: true
    settings.isB2bAreaSystemEnabled: true
    settings.isBoothSystemEnabled: true
    settings.isChatSystemEnabled: true
    settings.isAllSilentModeEnabled: true
    width: 32
    depth: 26
    trimColor: "#2A9D8F"
    floorColor: "#E5D6C3"
    spawn: Qt.vector3d(0, 0, 9.5)

    Gate {
        objectName: "gate_foyer"
        destination: "Foyer"
        color: "#6C5CE7"
        position: Qt.vector3d(-9, 0, 12.4)
        eulerRotation.y: 180
    }

    Booth {
        number: 1
        exhibitor: "Aurora Labs"
        color: "#E76F51"
        position: Qt.vector3d(-10, 0, -10)
    }
    Booth {
        number: 2
        exhibitor: "Pine & Co"
        color: "#2A9D8F"
        position: Qt.vector3d(-3.4, 0, -10)
    }
    Booth {
        number: 3
        exhibitor: "Kite Studio"
        color: "#F4A261"
        position: Qt.vector3d(3.4, 0, -10)
    }
    Booth {
        number: 4
        exhibitor: "Mosaic"
        color: "#6C5CE7"
        position: Qt.vector3d(10, 0, -10)
    }

    Repeater3D {
        model: [Qt.vector3d(-6, 0, 0), Qt.vector3d(1, 0, 0)]

        Node {
            required property vector3d modelData
            required property int index

            objectName: "MeetingArea_" + (index + 1)
            position: modelData

            Disc {
                radius: 2.2
                color: "#F1E3D3"
            }
            Post {
                radius: 0.7
                height: 0.72
                color: "#FFFFFF"
            }
            Repeater3D {
                model: 4

                Post {
                    required property int index

                    x: 1.3 * Math.cos(index * Math.PI / 2 + Math.PI / 4)
                    z: 1.3 * Math.sin(index * Math.PI / 2 + Math.PI / 4)
                    radius: 0.32
                    height: 0.45
                    color: "#457B9D"
                }
            }
        }
    }
    Sign {
        position: Qt.vector3d(-2.5, 0, -3)
        text: "Meeting tables"
        color: "#457B9D"
        width: 3
        lift: 2.3
    }

    allSilentZone: allSilentZone

    Node {
        id: allSilentZone

        objectName: "AllSilentZone"
        position: Qt.vector3d(10, 0, 2)

        AllSilentModeCollider {
        }
        CylinderCollider {
            isTrigger: true
            radius: 4
            height: 2.4
            center: Qt.vector3d(0, 1.2, 0)
        }

        Disc {
            radius: 4
            color: "#A8DADC"
        }
        Node {
            objectName: "SilentStage"
            z: -2.2

            Disc {
                radius: 1.4
                thickness: 0.3
                color: "#457B9D"
            }
        }
        Repeater3D {
            model: [-1.2, 0, 1.2]

            Post {
                required property real modelData

                x: modelData
                z: 1.2
                radius: 0.35
                height: 0.45
                color: "#F8F3EA"
            }
        }
        Sign {
            z: -3.6
            text: "Silent talks"
            color: "#457B9D"
            width: 2.8
            lift: 2.4
        }
    }

    Node {
        objectName: "InfoDesk"
        position: Qt.vector3d(-3, 0, 5.5)

        Disc {
            radius: 2.4
            color: "#2A9D8F"
        }
        Block {
            y: 0.5
            size: Qt.vector3d(2.6, 1, 0.8)
            radius: 0.3
            color: "#FFFFFF"
            solid: true
        }
        Sign {
            z: -0.8
            text: "Welcome to the expo"
            color: "#2A9D8F"
            width: 3.6
            lift: 2.2
        }
    }

    Plant {
        position: Qt.vector3d(-15, 0, 0)
        size: 1.2
    }
    Plant {
        position: Qt.vector3d(15, 0, 11.5)
    }
    Plant {
        position: Qt.vector3d(-15, 0, 11.5)
    }
}
