import QtQuick
import QtQuick3D
import Quorlin
import "common"

// The conference hall: a stage with a big screen, curved rows of seats, speaking areas and holograms.
Venue {
    settings.scene: SceneSettings.SCENES.CONFERENCE
    settings.chatRoomName: "hall"
    settings.isLocationListEnabled: true
    settings.isPresentationSystemEnabled: true
    settings.isChatSystemEnabled: true
    settings.isVideoSystemEnabled: true
    settings.isCountDownEnabled: true
    settings.isAudianceModeEnabled: true
    settings.isSpeakingAreaSystemEnabled: true
    settings.isQuestionToolEnabled: true
    settings.isHologramSystemEnabled: true
    settings.isAgoraRecordingSystemEnabled: true
    settings.isCloudRecordSystemEnabled: true
    settings.isScreenShotSystemEnabled: true
    width: 24
    depth: 30
    wallHeight: 5.5
    trimColor: "#E76F51"
    floorColor: "#E2CDB3"
    spawn: Qt.vector3d(0, 0, 11.5)

    Gate {
        objectName: "gate_foyer"
        destination: "Foyer"
        color: "#6C5CE7"
        position: Qt.vector3d(-7, 0, 14.4)
        eulerRotation.y: 180
    }

    Block {
        objectName: "Stage"
        position: Qt.vector3d(0, 0.3, -11.6)
        size: Qt.vector3d(13, 0.6, 5.4)
        radius: 0.2
        color: "#C98B5A"
        solid: true
    }
    Block {
        position: Qt.vector3d(0, 0.15, -8.6)
        size: Qt.vector3d(5, 0.3, 0.8)
        radius: 0.12
        color: "#B07448"
        solid: true
    }
    HallCountDown {
    }

    PresenterStage {
        position: Qt.vector3d(0, 0, -14.55)
        screenWidth: 9
        screenHeight: 4.0
        lift: 3.2
        spot: Qt.vector3d(2.6, 0.6, 3.4)
        idle: "Welcome to the conference"
    }
    Node {
        objectName: "AnnounceAudioSource"
        position: Qt.vector3d(0, 2, -12)
    }

    Node {
        objectName: "SpeakingAreas"

        Node {
            objectName: "SpeakingArea_1"
            position: Qt.vector3d(-3.8, 0.6, -11.2)

            SpeakingAreas {
                voiceTrigger: lecternArea
            }
            BoxCollider {
                id: lecternArea

                isTrigger: true
                size: Qt.vector3d(2.2, 2.4, 2.2)
                center: Qt.vector3d(0, 1.2, 0.6)
            }

            Block {
                y: 0.55
                size: Qt.vector3d(0.8, 1.1, 0.55)
                radius: 0.12
                color: "#264653"
            }
            Block {
                y: 0.7
                z: 0.29
                size: Qt.vector3d(0.5, 0.3, 0.04)
                radius: 0.02
                color: "#E76F51"
            }
        }
        Node {
            objectName: "SpeakingArea_2"
            position: Qt.vector3d(4.5, 0, -7.6)

            SpeakingAreas {
                voiceTrigger: microphoneArea
            }
            CylinderCollider {
                id: microphoneArea

                isTrigger: true
                radius: 0.9
                height: 2.4
                center: Qt.vector3d(0, 1.2, 0)
            }

            Disc {
                radius: 0.9
                color: "#F4A261"
            }
            Post {
                radius: 0.03
                height: 1.45
                color: "#264653"
            }
            Ball {
                y: 1.5
                radius: 0.07
                color: "#2B2D42"
            }
        }
    }

    HallHolograms {
    }

    Sign {
        objectName: "CountdownBoard"
        position: Qt.vector3d(9.2, 0, -14.5)
        text: "Starting soon"
        color: "#E76F51"
        width: 3
        boardHeight: 0.8
        lift: 3.6
    }
    Display {
        paneName: "QuizBoard"
        position: Qt.vector3d(11.6, 0, -2)
        eulerRotation.y: -90
        width: 4.5
        height: 2.6
        lift: 2.4
        idle: "Quiz"
        frame: "#E76F51"
    }
    Display {
        paneName: "WorldVideoScreen"
        position: Qt.vector3d(-11.6, 0, -2)
        eulerRotation.y: 90
        width: 4.5
        height: 2.6
        lift: 2.4
        idle: "Live video"
    }

    Block {
        position: Qt.vector3d(0, 0.01, 0)
        size: Qt.vector3d(14, 0.02, 13)
        radius: 0.01
        segments: 1
        color: "#D9B8A3"
    }
    Seating {
        objectName: "Seats"
        position: Qt.vector3d(0, 0, -5.5)
        rows: 5
        columns: 10
        spacing: 1.0
        rowSpacing: 1.5
        curve: 12
    }

    PerspectiveCamera {
        objectName: "POS_PresentationCamera"
        position: Qt.vector3d(0, 1.7, -4)
        clipNear: 0.1
        clipFar: 500
    }
    PerspectiveCamera {
        objectName: "POS_PresentationWideCamera"
        position: Qt.vector3d(0, 4.5, 9)
        eulerRotation.x: -12
        clipNear: 0.1
        clipFar: 500
    }

    LodPlant {
        position: Qt.vector3d(-11, 0, -13.5)
        size: 1.2
    }
    LodPlant {
        position: Qt.vector3d(11, 0, 13.5)
        size: 1.2
    }
    LodPlant {
        position: Qt.vector3d(-11, 0, 13.5)
    }
    HallPlant {
        position: Qt.vector3d(11, 0, -13.5)
    }

    HallAchievements {
    }
    HallMap {
    }
}
