import QtQuick
import QtQuick.Layouts
import QtQuick3D
import Quorlin

// The avatar maker: the avatar on a little stage, turned by dragging it and brought close by the zoom button, and
// beside it the list of what can be chosen, a section per head part and wearable type.
Scene {
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "#1B1C3C"
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.Medium
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-32, 200, 0)
        brightness: 1.15
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-10, 130, 0)
        brightness: 0.5
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-20, -25, 0)
        brightness: 0.45
        color: "#C8D0FF"
    }

    // The round stage the avatar stands on.
    Model {
        source: "#Cylinder"
        scale: Qt.vector3d(0.011, 0.0004, 0.011)
        position: Qt.vector3d(0, -0.01, 0)
        materials: PrincipledMaterial {
            baseColor: "#33366B"
            roughness: 0.7
        }
    }

    Model {
        source: "#Cylinder"
        scale: Qt.vector3d(0.0116, 0.0002, 0.0116)
        position: Qt.vector3d(0, -0.02, 0)
        materials: PrincipledMaterial {
            baseColor: WorldColors.color
            roughness: 0.5
        }
    }

    // The camera's two places; the avatar shows on the left, beside the list.
    Node {
        id: widePlace

        objectName: "MakerWideView"
        position: Qt.vector3d(-0.72, 0.98, -3.5)
    }

    Node {
        id: closePlace

        objectName: "MakerCloseView"
        position: Qt.vector3d(-0.26, 1.56, -1.25)
    }

    SceneCamera {
        id: makerCamera

        objectName: "MakerCamera"
        position: widePlace.position
        eulerRotation: Qt.vector3d(-2, 180, 0)
        fieldOfView: 36
        clipNear: 0.05
        clipFar: 60

        // The headset's right controller, held low at the right, with its beam.
        Node {
            id: controller

            objectName: "Raycaster"
            visible: rig.visible
            position: Qt.vector3d(0.16, -0.2, -0.45)

            Model {
                source: "#Cube"
                scale: Qt.vector3d(0.0004, 0.0003, 0.0011)
                materials: PrincipledMaterial {
                    baseColor: "#2F3160"
                    roughness: 0.5
                }
            }

            Node {
                id: beam

                property real length: 1

                objectName: "PointerBeam"

                Model {
                    source: "#Cylinder"
                    z: -beam.length / 2
                    eulerRotation.x: 90
                    scale: Qt.vector3d(0.00006, beam.length / 100, 0.00006)
                    materials: PrincipledMaterial {
                        baseColor: WorldColors.color
                        emissiveFactor: Qt.vector3d(0.6, 0.55, 1)
                        lighting: PrincipledMaterial.NoLighting
                    }
                }
            }
        }
    }

    Node {
        id: rig

        objectName: "HeadsetMakerRig"

        Model {
            id: endPoint

            objectName: "PointerEndPoint"
            source: "#Sphere"
            scale: Qt.vector3d(0.0002, 0.0002, 0.0002)
            materials: PrincipledMaterial {
                baseColor: "#FFC94D"
                lighting: PrincipledMaterial.NoLighting
            }
        }
    }

    LoadAvatar {
        id: builder
    }

    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        readonly property bool narrow: width < 1000

        APIManager {
            id: api

            col_Red: Theme.danger
            col_Yellow: Theme.warning
            col_Green: Theme.success
        }

        AvatarCustomizationUIManager {
            id: maker

            loadAvatarScript: builder
            captureLODImage: capture
            camManipulator: cameraControl
            contentParent: list.content
            toggleMale: male
            toggleFemale: female
            saveButton: save
            saveFailedNotice: saveFailed
        }

        CaptureLODImage {
            id: capture

            maker: maker
        }

        AvatarMakerVRController {
            raycaster: controller
            lineRenderer: beam
            endPointSphere: endPoint
            head: makerCamera
            rig: rig
            avatarCustomizationUIManager: maker
            captureLODImage: capture
            avatarMenuScroll: list
            cursor: pointerCursor
        }

        // Dragging here turns the avatar.
        MouseArea {
            id: previewArea

            objectName: "AvatarPreviewArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: panel.left
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

            AvatarCameraManipulation {
                id: cameraControl

                cam: makerCamera
                widePos: widePlace
                closePos: closePlace
                buttonImage: zoom
            }
        }

        // Gender, at the top left.
        RowLayout {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: canvas.narrow ? 12 : Theme.margin
            spacing: Theme.gap

            Label {
                textKey: TextFieldTypes.Avatar_SelectGender
                size: canvas.narrow ? 14 : 16
                strong: true
            }

            Chip {
                id: female

                objectName: "Toggle_Female"
                textKey: TextFieldTypes.Avatar_WomanRadioBtn
            }

            Chip {
                id: male

                objectName: "Toggle_Male"
                textKey: TextFieldTypes.Avatar_ManRadioBtn
            }
        }

        // Random avatar, zoom and save, under the avatar.
        RowLayout {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: canvas.narrow ? 12 : Theme.margin
            spacing: Theme.gap

            IconButton {
                objectName: "PFB_UI_Button_Square_Randomize"
                implicitHeight: canvas.narrow ? 40 : Theme.controlHeight
                sprite: "icon:casino"
                tipKey: TextFieldTypes.Tooltip_RandomAvatar
                onClicked: maker.Randomize()
            }

            IconButton {
                id: zoom

                objectName: "BTN_Zoom"
                implicitHeight: canvas.narrow ? 40 : Theme.controlHeight
                sprite: "icon:zoom_in"
                tipKey: TextFieldTypes.Tooltip_AvatarZoom
                onClicked: cameraControl.InitMove()
            }

            Button {
                id: save

                objectName: "PFB_UI_AvatarSaveButton"
                implicitHeight: canvas.narrow ? 40 : Theme.controlHeight
                sprite: "icon:check"
                textKey: TextFieldTypes.Avatar_SaveBtn
                onClicked: maker.Save()
            }
        }

        // Said when the backend did not take the avatar; the choices stay, and saving again is one click away.
        Rectangle {
            id: saveFailed

            objectName: "SaveFailedNotice"
            visible: false
            anchors.horizontalCenter: previewArea.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: canvas.narrow ? 64 : 80
            width: Math.min(notice.implicitWidth + 32, previewArea.width - 24)
            height: notice.implicitHeight + 20
            radius: Theme.radius
            color: Theme.danger

            Label {
                id: notice

                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                size: 14
                strong: true
                text: Language.pick("Avatar kaydedilemedi. Seçimleriniz duruyor; lütfen tekrar deneyin.", "The avatar could not be saved. Your choices are kept; please try again.")
            }
        }

        // What can be chosen, a section per head part and wearable type.
        Rectangle {
            id: panel

            objectName: "MakerPanel"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: canvas.narrow ? 8 : Theme.margin
            width: canvas.narrow ? Math.min(parent.width * 0.52, 440) : 460
            radius: Theme.panelRadius
            color: Theme.panel
            border.color: Theme.line

            ScrollList {
                id: list

                objectName: "MakerList"
                anchors.fill: parent
                anchors.margins: canvas.narrow ? 8 : 14
                spacing: 8
            }
        }

        // Where the headset's beam meets the interface.
        Rectangle {
            id: pointerCursor

            objectName: "PointerCursor"
            visible: false
            width: 24
            height: 24
            radius: 12
            z: 50
            color: Qt.alpha("#FFC94D", 0.25)
            border.color: "#FFC94D"
            border.width: 3
        }
    }
}
