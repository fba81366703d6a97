import QtQuick
import QtQuick3D
import Quorlin

// The player object: every participant has one copy of it in every client. The view streams the hub's shared
// state, then the pose, then the avatar's movement parameters.
Node {
    id: player

    GameObject.layer: Layers.Player

    NetworkView {
        observed: [hub, pose, motion]
    }

    PlayerManager {
        id: hub

        animatorView: motion
        playerUI: ui
        emoticonParentObj: emoticons
        muteIconForNameCanvas: muteIcon
        playerNameText: nameText
        companyNameText: companyText
    }

    LoadAvatar {
    }

    MeshEnabler {
        playerManager: hub
    }

    TransformView {
        id: pose
    }

    AnimatorView {
        id: motion

        parameters: ["Speed", "TurningSpeed", "StandingTop", "StandingBottom", "SittingTop", "SittingBottom", "Dance_Twist", "Dance_HandsUp"]
        triggers: ["Wave", "Clap", "PointOut1", "PointOut2", "PointOut3", "HandUp", "Dance_YMCA", "Dance_Twist2", "Dance_MessAround", "SquatGym", "PushUpGym", "Smile", "Like", "Love", "Laugh", "Surprised"]
    }

    ThirdPersonControllerScript {
        uiPanelParent: dragPanel
        thirdPersonCamera: followCamera
    }

    SceneCamera {
        id: followCamera

        objectName: "ThirdPersonCamera"
        visible: false
        position: Qt.vector3d(0, 2.3, 3.8)
        eulerRotation: Qt.vector3d(-14, 0, 0)
        fieldOfView: 60
    }

    CharacterBody {
    }

    Node {
        id: emoticons

        objectName: "Emoticons"
        y: 2.3
    }

    // The name over the head, turned to the viewer's camera so that it reads the right way round from anywhere.
    Node {
        objectName: "NamePlate"

        y: 2.05
        scale: Qt.vector3d(0.006, 0.006, 0.006)

        // Interface units at 6 mm each: the Billboard sizes its node as a quad 100 units wide.
        Billboard {
            width: 0.6
            height: 0.6
        }

        Column {
            x: -width / 2
            spacing: 2

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Icon {
                    id: muteIcon

                    name: "mic_off"
                    visible: false
                    color: Theme.danger
                }

                Label {
                    id: nameText

                    strong: true
                    glowColor: "#a0000000"
                }
            }

            Label {
                id: companyText

                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.textSize - 4
                glowColor: "#a0000000"
            }
        }
    }

    ScreenCanvas {
        id: ui

        objectName: "PlayerUI"
        visible: false

        Item {
            id: dragPanel

            objectName: "DragPanel"
            anchors.fill: parent
        }
    }
}
