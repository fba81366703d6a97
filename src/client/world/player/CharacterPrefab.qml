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
        talkingIconObj: talkingIcon
        muteBut: muteButton
        unMuteBut: unmuteButton
        playerNameText: nameText
        companyNameText: companyText
        panelQuickActionsObj: quickActions
        pdfViewImage: slidePreview
        uploadErrorCanvas: uploadError
        pdfLoadingBar: loadingBar
        backgroundMusicObject: backgroundMusic
        takeSelfieButton: corner.selfieButton
        selfiePanel: selfieFrame
        previewImage: selfieFrame.preview
        uiCanvas: ui
        gymCamera: gymView
        notificationContent: social.notices
        navMeshGuide: guide
        zoneButtonsPanel: locationList.panel
        notesPanel: notes
        noteInputText: notes.field
        tutorialTopLeftPanel: tips
        tutorialCanvas: tutorial
        userPlayerListPanelGroup: social.userList
        playerListScript: social.playerList
        adminPanelBtn: sidePanels.adminButton
        panelAdmin: adminPanel.panel
        networkMonitorPanel: monitor
        playerListAnnouncer: social.playerListAnnouncer
        vrIconObj: vrIcon
        socketRoomIsFullPopUp: roomFull
    }

    // A countdown of this player's own screen.
    CountdownScript {
        playerManager: hub
        countdownTimerText: ownCountdown
    }

    LoadAvatar {
    }

    // Asks the portal about business cards and achievements; only the local copy's requests go out.
    APIManager {
        id: backend

        playerManager: hub
        isBot: false
    }

    NavMeshGuide {
        id: guide

        line: guideLine
    }

    GuideLine {
        id: guideLine
    }

    AchievementManagerQuorlin {
        apiManager: backend
        uiAchievementDisplay: achievementPopup.display
    }

    MeshEnabler {
        playerManager: hub
    }

    // The drawing chairs' way to the whiteboard, in scenes that have one.
    DrawManager {
        id: drawing

        playerManager: hub
        panelQuickActions: quickActions
        drawImageAnimator: drawTablet.tablet
        uiParent: ui
        uiNotif: social.notices
    }

    PlayerInterestGroupController {
        playerManager: hub
    }

    // The interpreters' two channel buttons in the quick-action bar.
    TranslatorsScript {
        playerManager: hub
        panelQuickActionsObj: quickActions
    }

    // Voices in 3D fade from full at arm's length to nothing across a room.
    SpatialAudio {
        minDistVoice: 1
        maxDistVoice: 10
        curve: Curve {
            keys: [Qt.point(1, 100), Qt.point(2.5, 70), Qt.point(5, 35), Qt.point(7.5, 12), Qt.point(10, 0)]
        }
    }

    TransformView {
        id: pose
    }

    AnimatorView {
        id: motion

        parameters: ["Speed", "TurningSpeed", "StandingTop", "StandingBottom", "SittingTop", "SittingBottom", "Sit", "Dance_Twist", "Dance_HandsUp", "Draw", "SittingDraw"]
        triggers: ["Wave", "Clap", "PointOut1", "PointOut2", "PointOut3", "HandUp", "Dance_YMCA", "Dance_Twist2", "Dance_MessAround", "SquatGym", "PushUpGym", "Smile", "Like", "Love", "Laugh", "Surprised"]
    }

    ThirdPersonControllerScript {
        id: control

        uiPanelParent: dragPanel
        uiParent: ui
        thirdPersonCamera: followCamera
        zoomCamera: zoomView
        firstPersonCameraPos: eyes
        freeCamera: freeView
        selfieCamera: selfieView
        thirdPersonCameraPos: restAnchor
        sittingCameraPos: seatedAnchor
        cameraLookScript: look
        cameraRigVR: headsetRig
        raycasterGO: headsetRig.rayOrigin
        endPointSphere: headsetRig.endPoint
        lineRenderer: headsetRig.beam
        clickDetector: headsetRig.poseSource
    }

    CameraLookScript {
        id: look

        enabled: false
        thirdPersonControllerScript: control
        playerManager: hub
    }

    // Shown for headset players only.
    HeadsetRig {
        id: headsetRig

        hub: hub
        nameCanvas: namePlate
    }

    UIActionsScript {
        id: actions

        playerManager: hub
        thirdPersonController: control
        panelQuickActionsObj: quickActions
        shutterEffect: selfieFrame.flash
        poorConnectionObject: corner.poorConnection
        audioChannelText: corner.voiceState
        ambientMusicToggle: settingsPanel.musicToggle
        ambientMusicSlider: settingsPanel.volumeSlider
        panelSettings: settingsPanel
        qualityMode: settingsPanel.qualityToggle
        performanceMode: settingsPanel.performanceToggle
        ultraperformanceMode: settingsPanel.ultraPerformanceToggle
        popupParent: ui
        ambientMusicClips: ["Song0.wav", "Song1.wav", "Song2.wav", "Song3.wav", "Song4.wav", "Song5.wav", "Song6.wav", "Song7.wav"]
        ambientMusicClipFerolant: ["Song4.wav", "Song2.wav", "Song6.wav", "Song0.wav"]
        backgroundMusicSource: musicSource
        announceAudioSource: announceSource
        vivoxChatCanvas: social.chatPanel
        chatInputField: social.chatField
        chatSubmitBtn: social.chatSubmit
        openChatBtnObj: social.chatOpener
    }

    // The player's own sounds: the background music and the camera's shutter, heard only here.
    Node {
        id: backgroundMusic

        objectName: "BackgroundMusic"
        visible: false

        AudioSource {
            id: musicSource

            spatial: false
            volumeParameter: "MusicVol"
        }
    }
    Node {
        objectName: "AnnounceAudioSource"

        AudioSource {
            id: announceSource

            spatial: false
        }
    }

    // The camera rig. The zoom camera rests where the follow camera is and travels to the views it serves.
    SceneCamera {
        id: zoomView

        objectName: "ZoomCamera"
        visible: false
        depth: 1
        position: followCamera.position
        eulerRotation: followCamera.eulerRotation
        fieldOfView: 60
    }
    Node {
        id: eyes

        objectName: "FirstPersonCameraPos"
        position: Qt.vector3d(0, 1.62, -0.12)
    }
    SceneCamera {
        id: freeView

        objectName: "FreeCamera"
        visible: false
        depth: 3
        fieldOfView: 60

        FreeCameraMode {
        }
    }
    SceneCamera {
        id: selfieView

        objectName: "SelfieCamera"
        visible: false
        depth: 4
        position: Qt.vector3d(0.35, 1.7, -1.5)
        eulerRotation: Qt.vector3d(-6, 168, 0)
        fieldOfView: 50
    }
    SceneCamera {
        id: gymView

        objectName: "GymCamera"
        visible: false
        depth: 2
        position: Qt.vector3d(2.6, 1.4, -2.2)
        eulerRotation: Qt.vector3d(-10, 130, 0)
        fieldOfView: 55
    }

    // Where the zoom camera rests, behind the avatar with the follow camera, and where it looks from a seat: the
    // seated avatar's eyes, whose own face the zoom camera leaves out while seated.
    Node {
        id: restAnchor

        objectName: "ThirdPersonCameraPos"
        position: followCamera.position
        eulerRotation: followCamera.eulerRotation
    }
    Node {
        id: seatedAnchor

        objectName: "SittingCameraPos"
        position: Qt.vector3d(0, 1.2, -0.12)
        eulerRotation: Qt.vector3d(-6, 0, 0)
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
        id: namePlate

        objectName: "NamePlate"

        y: 2.05
        scale: Qt.vector3d(0.006, 0.006, 0.006)

        // Interface units at 6 mm each: the Billboard sizes its node as a quad 100 units wide.
        Billboard {
            id: plateFacing

            width: 0.6
            height: 0.6
        }

        // Far names in 2D voice grow and rise a little, so that they stay legible over a crowd; names that a nearer one
        // covers rise clear of it, or fade behind it.
        LookAtPlayerName {
            playerManager: hub
            billboard: plateFacing
            playerName: nameText
            companyName: companyText
            namePlateParent: plateContent
            distanceCurve: Curve {
                keys: [Qt.point(0, 1), Qt.point(6, 1), Qt.point(15, 1.6), Qt.point(30, 2.4)]
            }
            namePlatePositionCurve: Curve {
                keys: [Qt.point(0, 0), Qt.point(6, 0), Qt.point(15, 0.25), Qt.point(30, 0.6)]
            }
        }

        Column {
            id: plateContent

            x: -width / 2
            spacing: 2

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Icon {
                    id: talkingIcon

                    objectName: "TalkingIcon"
                    name: "record_voice_over"
                    size: 30
                    visible: false
                    color: Theme.success

                    // A gentle beat while the participant talks.
                    SequentialAnimation on scale  {
                        running: talkingIcon.visible
                        loops: Animation.Infinite

                        NumberAnimation {
                            from: 1
                            to: 1.18
                            duration: 350
                            easing.type: Easing.InOutSine
                        }
                        NumberAnimation {
                            from: 1.18
                            to: 1
                            duration: 350
                            easing.type: Easing.InOutSine
                        }
                    }
                }

                Icon {
                    id: muteIcon

                    name: "mic_off"
                    visible: false
                    color: Theme.danger
                }

                Icon {
                    id: vrIcon

                    objectName: "VRIcon"
                    name: "view_in_ar"
                    size: 30
                    visible: false
                    color: Theme.mutedText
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

        // The microphone: one of the two shows, as the voice manager and the hub decide.
        PFB_UI_Button_Square_QuickActions_Icon {
            id: muteButton

            objectName: "BTN_Mute"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            visible: false
            sprite: "icon:mic"
            tip: Language.pick("Mikrofonunu kapat", "Turn your microphone off")
            onClicked: hub.MuteEvent()
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            id: unmuteButton

            objectName: "BTN_UnMute"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            visible: false
            sprite: "icon:mic_off"
            kind: Button.Danger
            tip: Language.pick("Mikrofonunu aç", "Turn your microphone on")
            onClicked: hub.UnMuteEvent()
        }

        QuickActionsBar {
            id: quickActions
        }

        DynamicRoomPanel {
            playerManager: hub
        }

        PlayerCorner {
            id: corner

            onSettings: settingsPanel.visible = !settingsPanel.visible
            onSelfie: hub.TakeSelfieButtonEvent()
            onEmoticon: name => hub[name]()
        }

        PlayerSettingsPanel {
            id: settingsPanel

            anchors.right: parent.right
            anchors.top: corner.bottom
            anchors.margins: Theme.gap
            onNextSong: actions.AmbientMusicNextBtnEvent()
            onPreviousSong: actions.AmbientMusicPreviousBtnEvent()
        }

        SelfieFrame {
            id: selfieFrame
        }

        SocialPanels {
            id: social

            hub: hub
            actions: actions
            topInset: tips.visible ? tips.height + 8 : 0
        }

        SlidePreview {
            id: slidePreview
        }

        UploadErrorPanel {
            id: uploadError
        }

        PdfUploadBar {
            id: loadingBar

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 84
        }

        AchievementPopup {
            id: achievementPopup
        }

        LocationList {
            id: locationList

            guestWarning: guestWarning
            onToggleRequested: hub.ZoneButtonsOnOff()
        }

        GuestWarningPopup {
            id: guestWarning
        }

        SidePanelBar {
            id: sidePanels

            hub: hub
            // After the areas switch and the slot of the venue's map switch.
            x: Theme.gap + 2 * (46 + 8)
            y: Theme.gap
        }

        // The side panels below the switches share one place; one shows at a time.
        NotesPanel {
            id: notes

            x: Theme.gap
            y: 2 * Theme.gap + Theme.controlHeight
        }
        TutorialTopLeftPanel {
            id: tips

            x: Theme.gap
            y: 2 * Theme.gap + Theme.controlHeight
            onGuide: hub.TutorialOpenButEvent()
        }

        NetworkMonitorPanel {
            id: monitor

            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.gap
            anchors.bottomMargin: 2 * Theme.gap + Theme.controlHeight
        }

        Label {
            id: ownCountdown

            objectName: "PlayerCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.2
            visible: false
            size: 40
            strong: true
            glowColor: "#a0000000"
        }

        TutorialCanvas {
            id: tutorial

            onClose: hub.TutorialCloseButEvent()
        }

        RoomFullPopup {
            id: roomFull
        }

        DrawTablet {
            id: drawTablet

            drawManager: drawing
        }

        AdminPanel {
            id: adminPanel

            hub: hub
            players: social.playerListScript
        }

        RecordingSign {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.gap
        }

        QuizTool {
            hub: hub
        }

        FileSharePanels {
        }
    }
}
