import QtQuick
import QtQuick3D
import Quorlin

// The presenter's stage: the big slide screen with its frame and idle logo, a side screen for a shared webcam or
// screen, the spot where a visitor is asked to present, the question itself, and the stage state that every client
// follows. It stands on its node's origin, the foot of the screen wall, and faces +Z. `viewId` must be unique among
// the scene's own network views.
Node {
    id: stage

    property real screenWidth: 10
    property real screenHeight: 4.2
    property real lift: 3.3
    // Where, in front of the screen, a visitor steps to present; y is the floor there.
    property vector3d spot: Qt.vector3d(2.4, 0.6, 3)
    property string idle: "Welcome"
    property color frameColor: "#264653"
    property color accent: "#E76F51"
    property int viewId: 40
    // Whether the stage has its own side screen for a shared webcam or screen, left of the big one.
    property bool sideScreen: true
    readonly property real sideWidth: screenWidth * 0.42
    readonly property real sideHeight: sideWidth * 9 / 16

    // The frame and the idle screen, which the slides cover while they are shown.
    Model {
        y: stage.lift
        z: -0.08
        geometry: RoundedBox {
            size: Qt.vector3d(stage.screenWidth + 0.34, stage.screenHeight + 0.34, 0.12)
            radius: 0.12
        }
        materials: PrincipledMaterial {
            baseColor: stage.frameColor
            roughness: 0.7
        }
    }
    Node {
        objectName: "QorBlackLogoStage"
        y: stage.lift

        Model {
            source: "#Rectangle"
            scale: Qt.vector3d(stage.screenWidth / 100, stage.screenHeight / 100, 1)
            materials: DefaultMaterial {
                diffuseColor: "#1D3557"
                lighting: DefaultMaterial.NoLighting
            }
        }
        Node {
            z: 0.02
            scale: Qt.vector3d(stage.screenHeight / 420, stage.screenHeight / 420, 1)

            Column {
                x: -width / 2
                y: -height / 2
                spacing: 14

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "present_to_all"
                    color: stage.accent
                    font.family: Theme.iconFont
                    font.pixelSize: 96
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stage.idle
                    color: "#F1FAEE"
                    font.family: "Inter"
                    font.pixelSize: 52
                    font.weight: Font.DemiBold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Language.pick("Sunum birazdan başlayacak", "The presentation starts soon")
                    color: "#A8DADC"
                    font.family: "Inter"
                    font.pixelSize: 30
                }
            }
        }
    }

    // The layout's anchors: the big screen, and the side screen beside it. A share alone on the big screen takes
    // its whole height, as the anchor's scale says.
    Node {
        id: mainAnchor

        objectName: "PresentationPanel1"
        y: stage.lift
        z: 0.03
        scale: Qt.vector3d(stage.screenHeight / stage.sideHeight, stage.screenHeight / stage.sideHeight, 1)
    }
    Node {
        objectName: "PresentationPanel2"
        x: -(stage.screenWidth / 2 + stage.sideWidth / 2 + 0.8)
        y: stage.lift + stage.screenHeight / 2 - stage.sideHeight / 2
        z: 0.03
    }
    Node {
        visible: stage.sideScreen
        x: -(stage.screenWidth / 2 + stage.sideWidth / 2 + 0.8)
        y: stage.lift + stage.screenHeight / 2 - stage.sideHeight / 2

        Model {
            source: "#Rectangle"
            scale: Qt.vector3d(stage.sideWidth / 100, stage.sideHeight / 100, 1)
            materials: DefaultMaterial {
                diffuseColor: "#1D3557"
                lighting: DefaultMaterial.NoLighting
            }
        }
        Node {
            z: 0.02
            scale: Qt.vector3d(stage.sideHeight / 300, stage.sideHeight / 300, 1)

            Column {
                x: -width / 2
                y: -height / 2
                spacing: 8

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "videocam"
                    color: "#A8DADC"
                    font.family: Theme.iconFont
                    font.pixelSize: 72
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Language.pick("Canlı yayın", "Live")
                    color: "#A8DADC"
                    font.family: "Inter"
                    font.pixelSize: 34
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    Model {
        visible: stage.sideScreen
        x: -(stage.screenWidth / 2 + stage.sideWidth / 2 + 0.8)
        y: stage.lift + stage.screenHeight / 2 - stage.sideHeight / 2
        z: -0.06
        geometry: RoundedBox {
            size: Qt.vector3d(stage.sideWidth + 0.24, stage.sideHeight + 0.24, 0.1)
            radius: 0.1
        }
        materials: PrincipledMaterial {
            baseColor: stage.frameColor
            roughness: 0.7
        }
    }

    // The slides, and the stage state that every client follows.
    Node {
        objectName: "PdfViewerCanvas"
        y: stage.lift
        z: 0.03

        NetworkView {
            viewId: stage.viewId
        }
        SlideSyncScript {
            id: slides

            pdfViewerObject: slidePane
            pdfViewer: viewer
            fileUploaderScript: uploader
        }
        FileUploaderScript {
            id: uploader

            slideSyncScript: slides
        }
        PdfViewer {
            id: viewer

            screen: slidePane
            aspect: stage.screenWidth / stage.screenHeight
            matte: "#1D3557"
            renderWidth: 1600
        }
        Model {
            id: slidePane

            objectName: "SlideScreen"
            visible: false
            source: "#Rectangle"
            scale: Qt.vector3d(stage.screenWidth / 100, stage.screenHeight / 100, 1)
            materials: PrincipledMaterial {
                baseColor: "white"
                lighting: PrincipledMaterial.NoLighting
            }
        }
    }

    // The presenter's webcam and shared screen, and what watchers see of them.
    Node {
        objectName: "WebcamAndScreenShareController"
        y: stage.lift
        z: 0.04
        scale: Qt.vector3d(stage.sideWidth / 100, stage.sideHeight / 100, 1)

        Repeater3D {
            model: [["agoraCamQuad", ""], ["agoraScreenShareQuad", ""], ["WatcherWebcam", "AgoraWebCamObj"], ["WatcherScreen", "AgoraSharedScreenObj"]]

            Model {
                required property var modelData

                objectName: modelData[0]
                GameObject.tag: modelData[1]
                visible: false
                source: "#Rectangle"
                // White, so that the video's texture shows in its own colours.
                materials: PrincipledMaterial {
                    baseColor: "white"
                    lighting: PrincipledMaterial.NoLighting
                }
            }
        }
    }

    // The camera that frames the slides for the presenter's preview.
    PerspectiveCamera {
        objectName: "pdfViewCamera"
        visible: false
        position: Qt.vector3d(0, stage.lift, stage.screenWidth * 0.9)
        fieldOfView: 40
        clipNear: 0.1
        clipFar: 100
    }

    // The spot: stepping on it asks whether to present. It is hidden while the question is open.
    Node {
        objectName: "AnnouncerCanvasTrigger"
        position: stage.spot

        BoxCollider {
            isTrigger: true
            center: Qt.vector3d(0, 1, 0)
            size: Qt.vector3d(1.3, 2, 1.3)
        }
        AnnouncerTriggerScript {
            slideSyncScript: slides
            marker: spotMarker
        }
        Node {
            id: spotMarker

            objectName: "SpotMarker"

            Model {
                y: 0.02
                geometry: RoundedBox {
                    size: Qt.vector3d(1.3, 0.04, 1.3)
                    radius: 0.02
                }
                materials: PrincipledMaterial {
                    baseColor: stage.accent
                    emissiveFactor: Qt.vector3d(0.25, 0.12, 0.08)
                    roughness: 0.5
                }
            }
            Node {
                y: 0.05
                eulerRotation.x: -90
                scale: Qt.vector3d(0.004, 0.004, 1)

                Text {
                    x: -width / 2
                    y: -height / 2
                    text: "record_voice_over"
                    color: "#FFFFFF"
                    font.family: Theme.iconFont
                    font.pixelSize: 200
                }
            }
            Node {
                y: 2.3
                scale: Qt.vector3d(0.005, 0.005, 1)

                Rectangle {
                    x: -width / 2
                    y: -height / 2
                    width: label.implicitWidth + 48
                    height: 64
                    radius: 32
                    color: stage.accent

                    Text {
                        id: label

                        anchors.centerIn: parent
                        text: Language.pick("Sunum yap", "Present here")
                        color: "white"
                        font.family: "Inter"
                        font.pixelSize: 34
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }

    // The question, over the whole window.
    ScreenCanvas {
        objectName: "AnnouncerQuestionCanvas"
        visible: false
        sortingOrder: 20

        PopupPanel {
            iconName: "present_to_all"
            textKey: TextFieldTypes.Popup_RequestForToBeAnnouncer

            Button {
                objectName: "Button_Question_Yes"
                width: 140
                textKey: TextFieldTypes.PanelPopup_YesButton
            }
            Button {
                objectName: "Button_Question_No"
                width: 140
                kind: Button.Secondary
                textKey: TextFieldTypes.PanelPopup_NoButton
            }
        }
    }
}
