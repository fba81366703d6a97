import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The foyer: where every visit starts, with gates to all the other venues around a dance floor.
Venue {
    id: foyer

    settings.scene: SceneSettings.SCENES.FUAYE
    settings.chatRoomName: "foyer"
    settings.isLocationListEnabled: true
    settings.isChatSystemEnabled: true
    settings.isNoteSystemEnabled: true
    settings.isDancingSystemEnabled: true
    settings.isGymSystemEnabled: true
    settings.isShowcaseSystemEnabled: true
    followsCompanion: true
    width: 30
    depth: 26
    trimColor: "#6C5CE7"
    spawn: Qt.vector3d(0, 0, 8)

    Gate {
        objectName: "gate_hall"
        destination: "Conference Hall"
        color: "#E76F51"
        position: Qt.vector3d(-5.5, 0, -12.4)
    }
    Gate {
        objectName: "gate_dome"
        destination: "Dome"
        color: "#6C5CE7"
        position: Qt.vector3d(5.5, 0, -12.4)
    }
    Gate {
        objectName: "gate_workshop"
        destination: "Workshop"
        color: "#F4A261"
        position: Qt.vector3d(-14.4, 0, -2)
        eulerRotation.y: 90
    }
    Gate {
        objectName: "gate_expo"
        destination: "Expo"
        color: "#2A9D8F"
        position: Qt.vector3d(14.4, 0, -2)
        eulerRotation.y: -90
    }

    // Stepping stones from the entrance to the dance floor, drawn together.
    Node {
        id: path

        Node {
            z: 7.6
        }
        Node {
            x: 0.3
            z: 6.2
        }
        Node {
            x: -0.2
            z: 4.8
        }
        Node {
            x: 0.2
            z: 3.4
        }
        Node {
            z: 2
        }
        Model {
            source: "#Cylinder"
            instancing: NodeInstancing {
                source: path
                offset: Qt.vector3d(0, 0.015, 0)
                scale: Qt.vector3d(0.011, 0.0003, 0.011)
            }
            materials: [
                PrincipledMaterial {
                    baseColor: "#F4A261"
                    roughness: 0.85
                }
            ]
        }
    }

    FoyerDanceMusic {
    }

    Node {
        objectName: "DanceFloor"
        position: Qt.vector3d(0, 0, -3)

        // A soft chord around the dance floor, fading out towards the gates.
        AudioSource {
            clip: "FoyerAmbience.wav"
            loop: true
            playOnAwake: true
            volume: 0.4
            minDistance: 4
            maxDistance: 18
        }

        Disc {
            radius: 3.8
            color: "#6C5CE7"
        }
        Disc {
            radius: 2.7
            thickness: 0.06
            color: "#A29BFE"
        }
        Disc {
            radius: 1.2
            thickness: 0.08
            color: "#FD79A8"
        }
        Node {
            objectName: "AreaMusic"
        }
    }

    // Two note boards under the welcome banner, each holding one visitor's note at a time.
    NoteBoard {
        objectName: "NoteBoard_1"
        viewId: 63
        position: Qt.vector3d(-1.05, 0, -12.35)
        width: 1.6
    }
    NoteBoard {
        objectName: "NoteBoard_2"
        viewId: 64
        position: Qt.vector3d(1.05, 0, -12.35)
        width: 1.6
    }

    Node {
        objectName: "MapBoard"
        position: Qt.vector3d(-3.2, 0, 7.4)
        eulerRotation.y: 25

        Post {
            radius: 0.06
            height: 1.3
            color: "#264653"
        }
        Sign {
            text: "Map"
            width: 1.4
            boardHeight: 0.9
            lift: 1.6
        }
    }

    // The area board beside the map: a headset's pointer opens the list of the world's areas on it.
    Node {
        objectName: "AreaBoard"
        position: Qt.vector3d(3.2, 0, 7.4)
        eulerRotation.y: -25

        Post {
            radius: 0.06
            height: 1.3
            color: "#264653"
        }
        Sign {
            text: "Areas"
            color: "#2A9D8F"
            width: 1.4
            boardHeight: 0.9
            lift: 1.6
        }
        Node {
            objectName: "PFB_UI_Button_Location_List"
            y: 1.6
            GameObject.layer: Layers.VrRaycastObj

            // A trigger: the pointer's ray finds it, and nobody walks into it.
            BoxCollider {
                isTrigger: true
                size: Qt.vector3d(1.4, 0.9, 0.1)
            }
        }
    }

    Node {
        objectName: "ShowcaseArea"
        position: Qt.vector3d(9, 0, 5)
        // Its sign faces the dance floor.
        eulerRotation.y: 200

        // Standing by the showcase shows the buy button.
        BoxCollider {
            isTrigger: true
            center: Qt.vector3d(0, 1, 0)
            size: Qt.vector3d(4, 2, 4)
        }
        NftHolderScript {
        }

        Post {
            radius: 0.9
            height: 0.9
            color: "#FFFFFF"
        }
        Ball {
            y: 1.4
            radius: 0.45
            color: "#F9C74F"
            glow: 0.25
        }
        Sign {
            z: -1.6
            text: "Showcase"
            color: "#F9C74F"
            textColor: "#5A3E00"
            width: 2.4
            lift: 2.4
        }
    }

    Node {
        objectName: "GymArea"
        position: Qt.vector3d(-9, 0, 5)
        eulerRotation.y: 160

        Block {
            x: -0.8
            y: 0.03
            size: Qt.vector3d(1.1, 0.06, 2.2)
            radius: 0.03
            segments: 1
            color: "#52B788"
        }
        Block {
            x: 0.8
            y: 0.03
            size: Qt.vector3d(1.1, 0.06, 2.2)
            radius: 0.03
            segments: 1
            color: "#52B788"
        }
        Sign {
            z: -1.6
            text: "Gym"
            color: "#52B788"
            width: 1.8
            lift: 2.4
        }
    }

    Node {
        objectName: "SilentZone"
        position: Qt.vector3d(-10, 0, -7.5)
        GameObject.tag: "SilentZoneTrigger"

        SilentZoneTrigger {
            silentZoneIndex: 1
        }
        CylinderCollider {
            isTrigger: true
            radius: 2.6
            height: 2.4
            center: Qt.vector3d(0, 1.2, 0)
        }
        // A marker that bobs over the quiet corner, so that it reads as a place apart from afar.
        Node {
            y: 2.9
            eulerRotation.x: -90

            SilenZoneIndicatorAnim {
                curve: Curve {
                    keys: [Qt.point(0, 0), Qt.point(0.5, 0.5), Qt.point(1, 1)]
                }
            }
            Ball {
                radius: 0.18
                color: "#457B9D"
            }
        }

        Disc {
            radius: 2.6
            color: "#A8DADC"
        }
        Post {
            x: -0.9
            radius: 0.45
            height: 0.45
            color: "#457B9D"
        }
        Post {
            x: 0.9
            radius: 0.45
            height: 0.45
            color: "#457B9D"
        }
        Sign {
            z: -2.2
            text: "Quiet corner"
            color: "#457B9D"
            width: 2.6
            lift: 2.2
        }
    }

    Node {
        objectName: "AICorner"
        position: Qt.vector3d(10, 0, -7.5)

        Disc {
            radius: 2.6
            color: "#FFD6A5"
        }
        Post {
            radius: 0.6
            height: 0.75
            color: "#FFFFFF"
        }
        Ball {
            y: 1.05
            radius: 0.28
            color: "#00B4D8"
            glow: 0.4
        }
        Sign {
            z: -2.2
            text: "Ask the assistant"
            color: "#00B4D8"
            width: 3.2
            lift: 2.2
        }
    }

    Node {
        objectName: "AchievementSpot"
        position: Qt.vector3d(5.5, 0, 8)

        Post {
            radius: 0.07
            height: 1.4
            color: "#264653"
        }
        Ball {
            y: 1.6
            radius: 0.25
            color: "#F9C74F"
            glow: 0.3
        }
    }
    FoyerCharacters {
    }
    Node {
        objectName: "CharacterSpot_1"
        position: Qt.vector3d(-6, 0, 0.5)
    }
    Node {
        objectName: "CharacterSpot_2"
        position: Qt.vector3d(6, 0, 0.5)
    }

    Bench {
        position: Qt.vector3d(-4.5, 0, 3.5)
        eulerRotation.y: 160
        color: "#E76F51"
    }
    Bench {
        position: Qt.vector3d(4.5, 0, 3.5)
        eulerRotation.y: 200
        color: "#2A9D8F"
    }
    // Potted shrubs along the walls, each a pot and two clumps of leaves, all drawn in three calls.
    readonly property var shrubs: [[-13.5, -11.5, 1], [13.5, -11.5, 1], [-13.3, 11.3, 1.2], [13.3, 11.3, 1.2], [-2.6, -12.1, 0.8], [2.6, -12.1, 0.8], [-9, -12, 0.9], [9, -12, 0.9], [-14, 4.5, 1], [14, 4.5, 1], [-14, -8.5, 0.9], [14, -8.5, 0.9]]
    Instanced {
        shape: "#Cylinder"
        color: "#D9825B"
        places: foyer.shrubs.map(p => ({
                        "x": p[0],
                        "y": 0.275 * p[2],
                        "z": p[1],
                        "w": 0.64 * p[2],
                        "h": 0.55 * p[2],
                        "d": 0.64 * p[2]
                    }))
    }
    Instanced {
        shape: "#Sphere"
        color: "#5FA36A"
        places: foyer.shrubs.map(p => ({
                        "x": p[0],
                        "y": 1.0 * p[2],
                        "z": p[1],
                        "w": p[2],
                        "h": p[2],
                        "d": p[2]
                    }))
    }
    Instanced {
        shape: "#Sphere"
        color: "#79B884"
        places: foyer.shrubs.map(p => ({
                        "x": p[0] + 0.25 * p[2],
                        "y": 1.45 * p[2],
                        "z": p[1] + 0.1 * p[2],
                        "w": 0.68 * p[2],
                        "h": 0.68 * p[2],
                        "d": 0.68 * p[2]
                    }))
    }

    // Two cafe corners by the entrance: round tables, each with three chairs around it.
    readonly property var tables: [[-10.2, 9.4], [10.2, 9.4], [-7.6, 11], [7.6, 11]]
    readonly property var chairs: {
        const list = [];
        for (const t of tables)
            for (const a of [30, 150, 270]) {
                const r = a * Math.PI / 180;
                list.push({
                        "x": t[0] + Math.cos(r) * 0.85,
                        "y": 0.23,
                        "z": t[1] + Math.sin(r) * 0.85,
                        "w": 0.46,
                        "h": 0.46,
                        "d": 0.46,
                        "tint": ["#E76F51", "#2A9D8F", "#F4A261"][list.length % 3]
                    });
            }
        return list;
    }
    Instanced {
        shape: "#Cylinder"
        color: "#FFFFFF"
        places: foyer.tables.map(t => ({
                        "x": t[0],
                        "y": 0.74,
                        "z": t[1],
                        "w": 0.95,
                        "h": 0.05,
                        "d": 0.95
                    }))
    }
    Instanced {
        shape: "#Cylinder"
        color: "#3D3D4E"
        places: foyer.tables.map(t => ({
                        "x": t[0],
                        "y": 0.37,
                        "z": t[1],
                        "w": 0.12,
                        "h": 0.74,
                        "d": 0.12
                    }))
    }
    Instanced {
        shape: "#Cylinder"
        places: foyer.chairs
        roughness: 0.9
    }

    // A welcome banner above the back wall, between the gates to the hall and the dome.
    Node {
        position: Qt.vector3d(0, 0, -13.2)

        Post {
            x: -3.3
            radius: 0.09
            height: 5
            color: "#3D3D4E"
        }
        Post {
            x: 3.3
            radius: 0.09
            height: 5
            color: "#3D3D4E"
        }
        Sign {
            z: 0.1
            text: "Welcome to the Foyer"
            color: "#6C5CE7"
            width: 6.4
            boardHeight: 1.1
            lift: 4.4
        }
    }

    FoyerSeats {
    }
    FoyerDressing {
    }
    FoyerMap {
    }
}
