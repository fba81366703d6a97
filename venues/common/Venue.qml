import QtQuick
import QtQuick3D
import Quorlin

// The shell of every venue: sky, light, a floor, low walls under a pergola with hanging lamps, a town and hills
// beyond, the default spawn point and a camera at a visitor's eye height that shows the room until the visitor's own
// camera takes over. Rooms are centred on the origin, in metres, with the entrance side at +Z.
Scene {
    id: venue

    property real width: 28
    property real depth: 28
    property real wallHeight: 3
    property color floorColor: "#E6D2B8"
    property color wallColor: "#F8F3EA"
    property color trimColor: "#2A9D8F"
    property color skyColor: "#BFE3F2"
    // A venue under a roof of its own has no pergola, lamps or skyline.
    property bool roofed: false
    property vector3d spawn: Qt.vector3d(0, 0, venue.depth / 2 - 4)
    property real spawnYaw: 0
    // The clear floor around the spawn point over which arrivals spread.
    property real spawnWidth: 6
    property real spawnDepth: 1.5
    // The organiser's dressing follows the companion's changes every ten seconds.
    property bool followsCompanion: false
    // What the venue offers; each venue sets its kind and switches.
    property SceneSettings settings: SceneSettings {
        voiceSystem: SceneSettings.VOICE_SYSTEM.AGORA
    }
    // The voice zones that the scene controller switches on when the venue's settings ask for them.
    property Node allSilentZone: null
    property Node workshopZone: null

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: venue.skyColor
        antialiasingMode: SceneEnvironment.NoAA
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-50, -20, 0)
        brightness: 0.85
        color: "#FFF4E2"
        ambientColor: "#8E889A"
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-25, 150, 0)
        brightness: 0.5
        color: "#DDEBFF"
    }

    Block {
        objectName: "Floor"
        y: -0.2
        size: Qt.vector3d(venue.width, 0.2, venue.depth)
        radius: 0.05
        segments: 1
        color: venue.floorColor
        solid: true
    }
    // The four walls, each with a coloured band along its top: a centre, a length across X and Z, and a thickness.
    readonly property var walls: {
        const sides = [[0, -depth / 2, width, 0], [0, depth / 2, width, 0], [-width / 2, 0, 0, depth], [width / 2, 0, 0, depth]];
        const list = [];
        for (let i = 0; i < sides.length; ++i)
            list.push({
                    "x": sides[i][0],
                    "z": sides[i][1],
                    "w": sides[i][2],
                    "d": sides[i][3],
                    "h": wallHeight,
                    "wall": wallColor,
                    "trim": trimColor
                });
        return list;
    }
    // Soft hills beyond the walls, so that the sky above them is a landscape rather than a void. Each is a place
    // across and along the room (as fractions of its size), a radius and a colour.
    readonly property var hills: {
        const places = [[-0.9, -1.5, 9, "#8CC084"], [1.1, -1.4, 8, "#95C98E"], [-1.6, 0.2, 8, "#8CC084"], [1.6, -0.1, 9, "#7FB77E"]];
        const list = [];
        for (let i = 0; i < places.length; ++i)
            list.push({
                    "x": places[i][0] * width,
                    "z": places[i][1] * depth,
                    "r": places[i][2],
                    "c": places[i][3]
                });
        return list;
    }
    // A town beyond the walls: towers of the palette's soft colours on every side. Drawn in one call; the same
    // numbers every time, so each venue keeps its own skyline.
    readonly property var skyline: {
        const colours = ["#DAD5EE", "#F4E0D3", "#D2E5DF", "#EFE6C9", "#E2D7E7", "#CFDCEC"];
        const list = [];
        let seed = Math.round(width * 7 + depth * 13);
        const next = () => {
            seed = (seed * 1103515245 + 12345) % 2147483648;
            return seed / 2147483648;
        };
        for (let i = 0; i < 40; ++i) {
            const side = i % 4;
            const along = (i / 40 * 4 % 1) * 1.5 - 0.75 + next() * 0.08;
            const out = 14 + next() * 18;
            const w = 4 + next() * 6;
            const h = 5 + next() * 11;
            let x = 0, z = 0;
            if (side === 0 || side === 3) {
                x = along * (width + 40);
                z = (side === 0 ? -1 : 1) * (depth / 2 + out + w / 2);
            } else {
                x = (side === 1 ? -1 : 1) * (width / 2 + out + w / 2);
                z = along * (depth + 30) - 6;
            }
            list.push({
                    "x": x,
                    "y": h / 2 - 0.5,
                    "z": z,
                    "w": w,
                    "h": h,
                    "d": w * (0.7 + next() * 0.5),
                    "tint": colours[i % colours.length]
                });
        }
        return list;
    }
    // A pergola over the room: beams across it at the height of the walls' band, and lamps hanging from them.
    readonly property real beamHeight: wallHeight + 1.7
    readonly property var beams: {
        const list = [];
        const count = Math.max(2, Math.round(depth / 4.5));
        for (let i = 0; i < count; ++i)
            list.push({
                    "x": 0,
                    "y": beamHeight,
                    "z": -depth / 2 + (i + 0.5) * depth / count,
                    "w": width + 0.6,
                    "h": 0.22,
                    "d": 0.3
                });
        list.push({
                "x": -width / 4,
                "y": beamHeight + 0.22,
                "z": 0,
                "w": 0.26,
                "h": 0.22,
                "d": depth + 0.6
            });
        list.push({
                "x": width / 4,
                "y": beamHeight + 0.22,
                "z": 0,
                "w": 0.26,
                "h": 0.22,
                "d": depth + 0.6
            });
        return list;
    }
    readonly property var lamps: {
        const list = [];
        const count = Math.max(2, Math.round(depth / 4.5));
        for (let i = 0; i < count; ++i)
            for (const fx of [-0.375, -0.125, 0.125, 0.375])
                list.push({
                        "x": fx * width,
                        "y": beamHeight - 0.9,
                        "z": -depth / 2 + (i + 0.5) * depth / count,
                        "w": 0.3,
                        "h": 0.3,
                        "d": 0.3
                    });
        return list;
    }
    readonly property var cords: lamps.map(lamp => ({
                    "x": lamp.x,
                    "y": beamHeight - 0.45,
                    "z": lamp.z,
                    "w": 0.02,
                    "h": 0.9,
                    "d": 0.02
                }))
    // Every other square metre-and-a-half of the floor a shade darker, so that the floor reads as laid tiles.
    readonly property var tiles: {
        const list = [];
        const step = 1.5;
        const across = Math.floor(width / step);
        const along = Math.floor(depth / step);
        for (let i = 0; i < across; ++i)
            for (let j = 0; j < along; ++j)
                if ((i + j) % 2 === 0)
                    list.push({
                            "x": -across * step / 2 + (i + 0.5) * step,
                            "y": -0.098,
                            "z": -along * step / 2 + (j + 0.5) * step,
                            "w": step,
                            "h": 0.004,
                            "d": step
                        });
        return list;
    }
    Instanced {
        places: venue.tiles
        color: Qt.darker(venue.floorColor, 1.05)
        roughness: 0.9
    }
    Instanced {
        visible: !venue.roofed
        places: venue.skyline
        roughness: 0.95
    }
    Instanced {
        visible: !venue.roofed
        places: venue.beams
        color: "#8A6A55"
    }
    Instanced {
        visible: !venue.roofed
        shape: "#Cylinder"
        places: venue.cords
        color: "#3D3D4E"
    }
    Instanced {
        visible: !venue.roofed
        shape: "#Sphere"
        places: venue.lamps
        color: "#FFD98A"
        glow: 0.45
        roughness: 0.3
    }

    Repeater3D {
        model: venue.walls

        Node {
            id: side

            required property var modelData

            x: modelData.x
            z: modelData.z

            Block {
                y: side.modelData.h / 2
                size: Qt.vector3d(side.modelData.w + 0.6, side.modelData.h, side.modelData.d + 0.6)
                radius: 0.25
                color: side.modelData.wall
                solid: true
            }
            Block {
                y: side.modelData.h
                size: Qt.vector3d(side.modelData.w + 0.8, 0.25, side.modelData.d + 0.8)
                radius: 0.12
                color: side.modelData.trim
            }
        }
    }
    Repeater3D {
        model: venue.hills

        Ball {
            required property var modelData

            x: modelData.x
            y: -modelData.r * 0.55
            z: modelData.z
            radius: modelData.r
            color: modelData.c
        }
    }

    Node {
        objectName: "InstantiatePosition"
        position: venue.spawn
        eulerRotation.y: venue.spawnYaw

        SpawnArea {
            width: venue.spawnWidth
            depth: venue.spawnDepth
        }
    }
    Node {
        objectName: "SceneController"

        SceneController {
            sceneSettings: venue.settings
            allSilentModeCollider: venue.allSilentZone
            workshopModeCollider: venue.workshopZone
        }
        CoroutineQueueActive {
        }
        AddressableManager {
        }
        // The backend client of the visit: user counts at gates and the avatars' snapshots.
        APIManager {
            isBot: false
        }
    }
    // A word of welcome while the visitor's avatar is made; the visitor's own player hides it.
    ScreenCanvas {
        objectName: "SceneGreeterCanvas"

        SceneGreeter {
            soonReadyText: greeting
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 56
            width: greeting.implicitWidth + 48
            height: greeting.implicitHeight + 24
            radius: height / 2
            color: Theme.raised
            border.color: WorldColors.outlineColor
            visible: greeting.visible

            Label {
                id: greeting

                objectName: "SoonReadyText"
                anchors.centerIn: parent
                visible: false
            }
        }
    }
    Node {
        objectName: "CompanionBridge"

        QORCompanionBridgeClient {
            beta10Sec: venue.followsCompanion
        }
    }
    Node {
        objectName: "AgoraManager"

        AgoraManager {
        }
    }
    SceneCamera {
        objectName: "VenueCamera"
        depth: -1
        position: Qt.vector3d(venue.spawn.x, 1.6, venue.spawn.z)
        eulerRotation: Qt.vector3d(-6, venue.spawnYaw, 0)
        fieldOfView: 60
    }
}
