import QtQuick
import QtQuick.Layouts
import QtQuick3D
import Quorlin

// The start scene in its phone form: the login form, or for a signed-in user the start panel, with the notices
// that the backend's answers bring up.
Scene {
    QORWebSocketClient {
    }
    GlobalDebugOverlay {
    }

    // The avatar preview's own little stage, seen only through the avatar panel.
    Node {
        id: previewStage

        objectName: "AvatarPreviewStage"
        x: 400

        LoadAvatar {
            id: avatarBuilder
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-30, 200, 0)
            brightness: 1.15
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-10, 130, 0)
            brightness: 0.45
        }

        PerspectiveCamera {
            id: previewCamera

            position: Qt.vector3d(0, 1.2, -2.3)
            eulerRotation: Qt.vector3d(-3, 180, 0)
            fieldOfView: 34
            clipNear: 0.05
            clipFar: 50
        }
    }

    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        Launcher {
            id: launcher

            apiManager: api
            blackIMG: blackCover
            playCustomizePanel: startPanel
            loginPanel: loginPanel
            banPanel: banPanel
            connectionErrorPanel: connectionErrorPanel
            avatarPanel: avatarPanel
            avatarPreviewStage: previewStage
            loadAvatar: avatarBuilder
            image_BG: loginGlow
            startButton: startButton
            loginNameText: nameText
            loginCompanyText: companyText
            launcherLoadingBar: launcherBar
            sceneChangeLoadingBar: sceneChangeBar
        }

        // The world's colours and start-screen pictures, from the organiser's companion.
        QORCompanionUISettingsClient {
            revealList: [centre]
        }
        Item {
            id: companionBridge

            objectName: "CompanionBridge"
            GameObject.tag: "QORCompanionBridge"
            visible: false

            QORCompanionBridgeClient {
            }
        }

        APIManager {
            id: api

            launcher: launcher
            wrongLoginText: prompt
            imageBackgroundGroup: loginGlow
            col_Red: Theme.danger
            col_Yellow: Theme.warning
            col_Green: Theme.success
            emailInput: emailInput
            passwordInput: passwordInput
            rembemberMeToggle: rememberMe
            loginButton: loginButton
            loginPanel: loginPanel
            playCustomizePanel: startPanel
            panelBaned: banPanel
            loginNameText: nameText
            loginCompanyText: companyText
            startButton: startButton
            editAvatarButton: editAvatarButton
            logoutButton: logoutButton
            panelVersionOutdate: versionPanel
            panelWorldLimitInfo: worldFullPanel
            panelQueueInfo: queuePanel
            panelQueueInfoText: queuePanel.message
            toggleTR: languages.turkish
            toggleENG: languages.english
        }

        Backdrop {
        }

        Picture {
            objectName: "Image_BG"
            anchors.fill: parent
            keepAspect: false
            color: "transparent"

            QORCompanionInitialScreensHelper {
                isBackgroundImage: true
            }
        }

        // The login side's glow, which fades away once someone is signed in.
        Item {
            id: loginGlow

            objectName: "LoginGlow"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.alpha(WorldColors.color, 0.22)
                    }

                    GradientStop {
                        position: 0.6
                        color: "transparent"
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            spacing: Theme.gap

            LanguageChoice {
                id: languages

                anchors.verticalCenter: parent.verticalCenter
            }

            IconButton {
                objectName: "BTN_Quit"
                implicitHeight: 36
                sprite: "icon:power_settings_new"
                tipKey: TextFieldTypes.Tooltip_ExitButton
                onClicked: api.QuitApplication()
            }
        }

        Label {
            objectName: "VersionText"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            size: Theme.captionSize
            color: Theme.mutedText

            GetVersionInfo {
            }
        }

        Row {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.margin
            spacing: Theme.gap

            WorldChangeBar {
            }

            EventWorldButton {
            }
        }

        RowLayout {
            id: centre

            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 1040)
            spacing: 48

            // The welcome and the advice on sound, on both sides of the login.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 18

                Picture {
                    objectName: "Launcher_Logo"
                    implicitWidth: 64
                    implicitHeight: 64
                    sprite: "icon:groups"
                    color: WorldColors.color
                }

                Label {
                    objectName: "Welcome"
                    Layout.fillWidth: true
                    textKey: TextFieldTypes.WelcomeQuorlin_Text
                    size: 40
                    strong: true
                    wrapMode: Text.Wrap
                }

                Picture {
                    objectName: "Launcher_Accent"
                    implicitWidth: 72
                    implicitHeight: 5
                    radius: 3
                    color: WorldColors.outlineColor
                }

                Label {
                    Layout.fillWidth: true
                    text: Language.pick("Etkinliğe katılmak için giriş yapın ve dünyaya adım atın.", "Sign in and step into the event's world.")
                    color: Theme.mutedText
                    size: 18
                    wrapMode: Text.Wrap
                }

                Button {
                    objectName: "BTN_AudioAdvice"
                    kind: Button.Secondary
                    sprite: "icon:headset_mic"
                    textKey: TextFieldTypes.SectionMic_Text
                    onClicked: advice.OpenPopup(true)

                    UIPopupPrompt {
                        id: advice

                        popupPrefabName: "PFB_Panel_Popup_Info"
                        popupText: Language.text(TextFieldTypes.Disclaimer_Label)
                        parentCanvas: canvas
                    }
                }
            }

            Item {
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 420
                implicitHeight: Math.max(loginPanel.implicitHeight, startPanel.implicitHeight)

                Card {
                    id: loginPanel

                    objectName: "LoginPanel"
                    width: parent.width
                    spacing: 14

                    // Tab steps through the form and the language choice; Return signs in. The window's own
                    // Tab order would fight it, so the form keeps Tab to itself.
                    Keys.onTabPressed: event => event.accepted = true

                    TabbingSystem {
                        mailField: emailInput
                        passwordField: passwordInput
                        loginButton: loginButton
                        rememberMeToggle: rememberMe
                        engToggle: languages.english
                        trToggle: languages.turkish
                    }

                    Label {
                        text: Language.pick("Giriş yap", "Sign in")
                        size: Theme.headingSize
                        strong: true
                    }

                    InputField {
                        id: emailInput

                        objectName: "EmailInput"
                        Layout.fillWidth: true
                        iconName: "mail"
                        placeholderKey: TextFieldTypes.Login_Email_Placeholder
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    }

                    InputField {
                        id: passwordInput

                        objectName: "PasswordInput"
                        Layout.fillWidth: true
                        iconName: "lock"
                        placeholderKey: TextFieldTypes.Login_Password_Placeholder
                        echoMode: TextInput.Password
                    }

                    Toggle {
                        id: rememberMe

                        objectName: "RememberMe"
                        textKey: TextFieldTypes.RememberMe_Label
                    }

                    Button {
                        id: loginButton

                        objectName: "BTN_Login"
                        Layout.fillWidth: true
                        textKey: TextFieldTypes.Login_Button
                        onClicked: api.LoginButEvent()
                    }
                }

                Card {
                    id: startPanel

                    objectName: "StartPanel"
                    visible: false
                    width: parent.width
                    spacing: 14

                    Rectangle {
                        id: avatarPanel

                        objectName: "AvatarPanel"
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 168
                        implicitHeight: 210
                        radius: 18
                        color: Theme.sunken
                        border.color: WorldColors.outlineColor
                        border.width: 2
                        clip: true

                        // The signed-in user's avatar, standing on the preview stage.
                        View3D {
                            anchors.fill: parent
                            anchors.margins: 2
                            importScene: previewStage
                            camera: previewCamera
                            environment: SceneEnvironment {
                                backgroundMode: SceneEnvironment.Transparent
                            }
                        }
                    }

                    Label {
                        id: nameText

                        objectName: "LoginNameText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        size: Theme.headingSize
                        strong: true
                        elide: Text.ElideRight
                    }

                    Label {
                        id: companyText

                        objectName: "LoginCompanyText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.mutedText
                        elide: Text.ElideRight
                    }

                    Button {
                        id: startButton

                        objectName: "BTN_Start"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        sprite: "icon:play_arrow"
                        textKey: TextFieldTypes.StartApp_Button
                        onClicked: api.StartButEvent()
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        Button {
                            id: editAvatarButton

                            objectName: "BTN_EditAvatar"
                            Layout.fillWidth: true
                            kind: Button.Secondary
                            sprite: "icon:face"
                            textKey: TextFieldTypes.EditAvatar_Text
                            onClicked: api.CustomizeAvatarButEvent()
                        }

                        Button {
                            id: logoutButton

                            objectName: "BTN_Logout"
                            Layout.fillWidth: true
                            kind: Button.Secondary
                            sprite: "icon:logout"
                            textKey: TextFieldTypes.Logout_Text
                            onClicked: launcher.LogoutButtonEvent()
                        }
                    }
                }
            }
        }

        PromptBox {
            id: prompt

            objectName: "LoginPrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            width: Math.min(520, parent.width - 2 * Theme.margin)
        }

        PopupPanel {
            id: banPanel

            objectName: "BanPanel"
            visible: false
            iconName: "block"
            accent: Theme.danger
            textKey: TextFieldTypes.PlayerBanned_Text

            Button {
                objectName: "BTN_BanOK"
                width: 140
                textKey: TextFieldTypes.OK_Button
                onClicked: banPanel.visible = false
            }
        }

        PopupPanel {
            id: connectionErrorPanel

            objectName: "ConnectionErrorPanel"
            visible: false
            iconName: "wifi_off"
            accent: Theme.warning
            textKey: TextFieldTypes.ConnectionError_Text

            Button {
                objectName: "BTN_ConnectionErrorOK"
                width: 140
                textKey: TextFieldTypes.OK_Button
                onClicked: connectionErrorPanel.visible = false
            }
        }

        PopupPanel {
            id: versionPanel

            objectName: "VersionPanel"
            visible: false
            iconName: "system_update"
            textKey: TextFieldTypes.VersionOutdate_Text

            Button {
                objectName: "BTN_VersionOK"
                width: 140
                textKey: TextFieldTypes.OK_Button
                onClicked: api.CloseVersionPanel()
            }
        }

        PopupPanel {
            id: worldFullPanel

            objectName: "WorldFullPanel"
            visible: false
            iconName: "groups"
            textKey: TextFieldTypes.SocketQueueWorldIsFull_Text

            Button {
                objectName: "BTN_QueueUp"
                width: 170
                textKey: TextFieldTypes.SocketQueueLineMeUp_Text
                onClicked: api.AddUserToLoginQueueFunc()
            }

            Button {
                objectName: "BTN_WorldFullCancel"
                width: 170
                kind: Button.Secondary
                textKey: TextFieldTypes.Cancel_Text
                onClicked: api.CloseWorldLimitPanel()
            }
        }

        PopupPanel {
            id: queuePanel

            objectName: "QueuePanel"
            visible: false
            iconName: "hourglass_top"
        }

        Rectangle {
            id: blackCover

            objectName: "BlackCover"
            visible: false
            anchors.fill: parent
            color: "black"
            z: 20
        }

        WorldLoadingBar {
            id: launcherBar

            objectName: "LauncherLoadingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            z: 15
        }

        // Over the black cover that hides the start scene between two areas of a visit.
        WorldLoadingBar {
            id: sceneChangeBar

            objectName: "SceneChangeLoadingBar"
            anchors.centerIn: parent
            z: 21
        }
    }
}
