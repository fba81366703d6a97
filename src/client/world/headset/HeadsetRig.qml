import QtQuick
import QtQuick3D
import Quorlin

// The headset rig of a player object: the tracking space with the head camera and both controllers, the position
// calibrator that carries the avatar, the pointer's beam and end point. The hub shows it for headset players only.
Node {
    id: rig

    required property PlayerManager hub
    property Node nameCanvas
    readonly property alias rayOrigin: rayOrigin
    readonly property alias beam: beam
    readonly property alias endPoint: endPoint
    readonly property alias poseSource: poseSource

    objectName: "CameraRigVR"
    visible: false

    VRPlayerController {
        playerManager: rig.hub
        trackingSpace: trackingSpace
        positionCalibrator: calibrator
        vrCamera: headCamera
        sittingAvatarPos: seatedAvatar
        cameraRig: rig
        sittingCameraPos: seatedHead
        standCameraPos: standingHead
        nameCanvasParent: rig.nameCanvas
        menuParent: menuHold
    }
    HeadsetPoseSource {
        id: poseSource

        head: headCamera
        rightController: rightHand
        leftController: leftHand
        rightHold: Qt.vector3d(0.1, -0.18, 0.3)
        leftHold: Qt.vector3d(-0.16, -0.08, 0.5)
    }

    Node {
        id: calibrator

        objectName: "PositionCalibrator"
    }
    Node {
        id: seatedAvatar

        objectName: "SittingAvatarPos"
    }
    Node {
        id: seatedHead

        objectName: "SittingCameraPos"
        y: 1.2
    }
    Node {
        id: standingHead

        objectName: "StandCameraPos"
        y: 1.62
    }

    Node {
        id: trackingSpace

        objectName: "TrackingSpace"

        SceneCamera {
            id: headCamera

            objectName: "VRCamera"
            depth: 5
            y: 1.62
            fieldOfView: 70
            clipNear: 0.05
        }

        Node {
            id: leftHand

            objectName: "LeftControllerAnchor"

            // The grip hangs below the menu that the hand holds up.
            Model {
                source: "#Cylinder"
                y: -0.17
                eulerRotation.x: 20
                scale: Qt.vector3d(0.0004, 0.001, 0.0004)
                materials: PrincipledMaterial {
                    baseColor: "#3E4178"
                    roughness: 0.5
                }
            }
            // The menu is made here for the own headset only.
            Node {
                id: menuHold

                objectName: "HeadsetMenuHold"
                eulerRotation.x: -15
            }
        }

        Node {
            id: rightHand

            objectName: "RightControllerAnchor"

            Model {
                source: "#Cylinder"
                eulerRotation.x: 90
                z: 0.05
                scale: Qt.vector3d(0.0005, 0.0012, 0.0005)
                materials: PrincipledMaterial {
                    baseColor: "#3E4178"
                    roughness: 0.5
                }
            }
            Node {
                id: rayOrigin

                objectName: "RaycasterGO"
                z: -0.01

                // The beam runs along the pointer's forward axis as far as the ray hits.
                Node {
                    id: beam

                    property real length: 1

                    objectName: "PointerLine"
                    visible: false

                    Model {
                        source: "#Cylinder"
                        eulerRotation.x: 90
                        z: -beam.length / 2
                        scale: Qt.vector3d(0.00012, beam.length / 100, 0.00012)
                        materials: PrincipledMaterial {
                            baseColor: "#7FDBFF"
                            lighting: PrincipledMaterial.NoLighting
                            opacity: 0.8
                        }
                    }
                }
            }
        }
    }

    Model {
        id: endPoint

        objectName: "EndPointSphere"
        visible: false
        source: "#Sphere"
        scale: Qt.vector3d(0.00025, 0.00025, 0.00025)
        materials: PrincipledMaterial {
            baseColor: "#FFFFFF"
            emissiveFactor: Qt.vector3d(0.5, 0.85, 1)
            lighting: PrincipledMaterial.NoLighting
        }
    }
}
