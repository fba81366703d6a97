import QtQuick
import Quorlin

// The settings menu: controls, key bindings, audio and graphics, with a box that explains the line under the
// pointer. Apply and defaults act on every tab at once; closing without applying drops the edits.
ScreenCanvas {
    id: canvas

    objectName: "PFB_UISettings"
    sortingOrder: Theme.popupOrder - 10

    Panel {
        anchors.fill: parent
        color: Theme.scrim
        radius: 0
        border.width: 0
    }

    Panel {
        id: menu

        objectName: "SettingsMenu"
        anchors.centerIn: parent
        width: Math.min(1000, canvas.width - 40)
        height: Math.min(600, canvas.height - 24)
        color: Qt.alpha(Theme.panel, 1)

        SettingController {
            id: controller

            description: descriptionBox
            panelList: [controlsPanel, bindingsPanel, audioPanel, graphicsPanel]
            titleList: [controlsTab.title, bindingsTab.title, audioTab.title, graphicsTab.title]
        }

        // Heading and tabs
        Item {
            id: header

            x: Theme.margin
            y: 14
            width: parent.width - 2 * Theme.margin
            height: 44

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "settings"
                    size: 24
                    color: WorldColors.outlineColor
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Language.pick("Ayarlar", "Settings")
                    size: Theme.headingSize
                    strong: true
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 4

                SettingTab {
                    id: controlsTab

                    objectName: "Tab_Controls"
                    iconName: "mouse"
                    text: Language.pick("Kontroller", "Controls")
                    selected: controller.panelState === SettingController.Controls
                    onClicked: controller.ChangePanelState(SettingController.Controls)
                }
                SettingTab {
                    id: bindingsTab

                    objectName: "Tab_KeyBindings"
                    iconName: "keyboard"
                    text: Language.pick("Tuşlar", "Keys")
                    selected: controller.panelState === SettingController.KeyBindings
                    onClicked: controller.ChangePanelState(SettingController.KeyBindings)
                }
                SettingTab {
                    id: audioTab

                    objectName: "Tab_Audio"
                    iconName: "volume_up"
                    text: Language.pick("Ses", "Audio")
                    selected: controller.panelState === SettingController.Audio
                    onClicked: controller.ChangePanelState(SettingController.Audio)
                }
                SettingTab {
                    id: graphicsTab

                    objectName: "Tab_Graphics"
                    iconName: "desktop_windows"
                    text: Language.pick("Görüntü", "Graphics")
                    selected: controller.panelState === SettingController.Graphics
                    onClicked: controller.ChangePanelState(SettingController.Graphics)
                }
            }

            PFB_UI_Button_Square_QuickActions_Icon {
                objectName: "BTN_CloseSettingsMenu"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: 36
                sprite: "icon:close"
                tip: Language.pick("Kapat", "Close")
                onClicked: canvas.visible = false
            }
        }

        Rectangle {
            id: rule

            anchors.top: header.bottom
            anchors.topMargin: 10
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: 1
            color: Theme.line
        }

        // The tabs
        Item {
            id: body

            anchors.top: rule.bottom
            anchors.topMargin: 14
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            x: Theme.margin
            width: parent.width - 3 * Theme.margin - descriptionCard.width

            Column {
                id: controlsPanel

                objectName: "Panel_Controls"
                width: parent.width
                spacing: 8

                SettingPanel_Control {
                    id: controls

                    cameraSensTextValue: sensitivityField
                    cameraSensSlider: sensitivitySlider
                    invertYToggle: invertToggle
                }

                SettingRow {
                    objectName: "Row_Sensitivity"
                    title: Language.pick("Kamera hassasiyeti", "Camera sensitivity")
                    detail: Language.pick("Dönüş ve bakış hızı", "How fast you turn and look around")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Klavyeyle dönerken ve sağ fare tuşuyla etrafa bakarken ne kadar hızlı döneceğinizi belirler. 1 olağan hızdır; 0,25 ile 4 arasında seçebilirsiniz.", "How fast your avatar turns with the keys and how fast the view follows the mouse while you hold the right button. 1 is the usual speed; choose from 0.25 to 4.")

                    Row {
                        spacing: 10

                        Slider {
                            id: sensitivitySlider

                            objectName: "SliderSensitivity"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(120, body.width - 420)
                            from: 1
                            to: 10
                            value: 5
                            onMoved: controls.OnCameraSensitivityChange()
                        }
                        InputField {
                            id: sensitivityField

                            objectName: "FieldSensitivity"
                            width: 84
                            horizontalAlignment: TextInput.AlignHCenter
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            onEditingFinished: controls.OnCamearaSensitivityTextChange()
                        }
                    }
                }

                SettingRow {
                    objectName: "Row_InvertY"
                    title: Language.pick("Dikey bakışı ters çevir", "Invert vertical look")
                    detail: Language.pick("Fareyi yukarı itince aşağı bakın", "Push the mouse up to look down")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Açıkken fareyi yukarı ittiğinizde kamera aşağı bakar, uçak kumandası gibi.", "When on, pushing the mouse up tilts the view down, as a flight stick does.")

                    Toggle {
                        id: invertToggle

                        objectName: "ToggleInvertY"
                        onToggled: controls.OnInvertYDirectionChange()
                    }
                }
            }

            Column {
                id: bindingsPanel

                objectName: "Panel_KeyBindings"
                width: parent.width
                spacing: 6

                SettingPanel_KeyBinding {
                }

                KeyBindingRow {
                    objectName: "Binding_playerForward"
                    action: "playerForward"
                    title: Language.pick("İleri yürü", "Walk forward")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Avatarınızı ileri yürüten tuş. Değiştirmek için tuşa basın, sonra yeni tuşa; Esc vazgeçer.", "The key that walks your avatar forward. Press the key box, then the new key; Esc cancels.")
                }
                KeyBindingRow {
                    objectName: "Binding_playerBackward"
                    action: "playerBackward"
                    title: Language.pick("Geri yürü", "Walk back")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Avatarınızı geri yürüten tuş.", "The key that walks your avatar backwards.")
                }
                KeyBindingRow {
                    objectName: "Binding_playerLeftward"
                    action: "playerLeftward"
                    title: Language.pick("Sola dön", "Turn left")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Avatarınızı sola döndüren tuş.", "The key that turns your avatar to the left.")
                }
                KeyBindingRow {
                    objectName: "Binding_playerRightward"
                    action: "playerRightward"
                    title: Language.pick("Sağa dön", "Turn right")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Avatarınızı sağa döndüren tuş.", "The key that turns your avatar to the right.")
                }
                KeyBindingRow {
                    objectName: "Binding_playerSprint"
                    action: "playerSprint"
                    title: Language.pick("Koş", "Run")
                    descriptionTitle: title
                    descriptionContent: Language.pick("İleri yürürken basılı tutunca koşarsınız.", "Hold it while walking forward to run.")
                }
            }

            Column {
                id: audioPanel

                objectName: "Panel_Audio"
                width: parent.width
                spacing: 8

                SettingPanel_Audio {
                }

                SettingRow {
                    objectName: "Row_MusicVolume"
                    title: Language.pick("Müzik sesi", "Music volume")
                    detail: Language.pick("Arka plan müziği ve dans pisti", "Background songs and the dance floor")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Dünyadaki müziğin ne kadar yüksek çalacağı. Konuşmalar ve sesli sohbet etkilenmez.", "How loud the music in the worlds plays. Voices and the voice chat are not affected.")

                    Row {
                        spacing: 10

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "music_note"
                            size: 20
                        }
                        Slider {
                            id: musicSlider

                            objectName: "SliderMusicVolume"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(120, body.width - 380)
                            from: 0.0001
                            to: 1
                            value: 1
                            onMoved: musicVolume.SetLevel(value)

                            SetMusicVolume {
                                id: musicVolume

                                slider: musicSlider
                            }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            text: Math.round(musicSlider.value * 100) + "%"
                            color: Theme.mutedText
                        }
                    }
                }
            }

            Column {
                id: graphicsPanel

                objectName: "Panel_Graphics"
                width: parent.width
                spacing: 8

                SettingPanel_Graphic {
                    id: graphics

                    resolutionDropDown: resolutionChoice
                    fullscreenDropDown: modeChoice
                    monitorDropDown: displayChoice
                    qualityDropDown: qualityChoice
                }

                SettingRow {
                    objectName: "Row_Resolution"
                    title: Language.pick("Çözünürlük", "Resolution")
                    detail: Language.pick("Pencere modunda pencerenin boyu", "The window's size when windowed")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Uygula'ya bastığınızda pencere bu boya gelir.", "The window takes this size when you press Apply.")

                    Dropdown {
                        id: resolutionChoice

                        objectName: "DropResolution"
                        width: 200
                        // A window of another size matches none of these; it shows as it is until one is chosen.
                        currentIndex: -1
                        displayText: currentIndex < 0 ? Language.pick("Şu anki boyut", "Current size") : currentText
                        model: ["2560 x 1440", "1920 x 1080", "1366 x 768", "800 x 600"]
                        onActivated: graphics.OnResolutionChange()
                    }
                }
                SettingRow {
                    objectName: "Row_DisplayMode"
                    title: Language.pick("Ekran kipi", "Display mode")
                    detail: Language.pick("Tam ekran, büyütülmüş ya da pencere", "Full screen, maximised or a window")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Tam ekran pencere tüm ekranı kaplar; büyütülmüş pencere görev çubuğunu açık bırakır; pencere seçtiğiniz çözünürlükte açılır.", "A full-screen window covers the whole display; a maximised window leaves the task bar in view; a window opens at the resolution you chose.")

                    Dropdown {
                        id: modeChoice

                        objectName: "DropDisplayMode"
                        width: 200
                        model: [Language.pick("Tam ekran", "Full screen"), Language.pick("Büyütülmüş", "Maximised"), Language.pick("Pencere", "Windowed")]
                        onActivated: graphics.OnFullscreenChange()
                    }
                }
                SettingRow {
                    objectName: "Row_Quality"
                    title: Language.pick("Görüntü kalitesi", "Picture quality")
                    detail: Language.pick("Köşedeki ayarlardakiyle aynı", "The same as in the corner's settings")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Kalite en güzel görüntüyü verir; Performans ve Hafif, yavaş bir cihazda daha akıcı kareler için ayrıntıdan ve kenar yumuşatmadan vazgeçer.", "Quality gives the finest picture; Performance and Light give up detail and smoothing for steadier frames on a slow device.")

                    Dropdown {
                        id: qualityChoice

                        objectName: "DropQuality"
                        width: 200
                        model: [Language.pick("Kalite", "Quality"), Language.pick("Performans", "Performance"), Language.pick("Hafif", "Light")]
                        onActivated: graphics.OnQualityChange()
                    }
                }
                SettingRow {
                    objectName: "Row_Display"
                    title: Language.pick("Ekran", "Display")
                    detail: Language.pick("Bir sonraki açılışta", "From the next start")
                    descriptionTitle: title
                    descriptionContent: Language.pick("Birden çok ekranınız varsa uygulamanın hangisinde açılacağı. Bir sonraki açılışta geçerli olur.", "Which display the program opens on when you have several. It takes effect the next time the program starts.")

                    Dropdown {
                        id: displayChoice

                        objectName: "DropDisplay"
                        width: 200
                        onActivated: graphics.OnMonitorChange()
                    }
                }
            }
        }

        // The description of the line under the pointer
        Rectangle {
            id: descriptionCard

            anchors.top: rule.bottom
            anchors.topMargin: 14
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            width: Math.min(280, parent.width * 0.3)
            radius: Theme.radius
            color: Theme.sunken
            border.color: Theme.line

            SettingPanel_Description {
                id: descriptionBox

                title: descriptionTitle
                content: descriptionContent
            }

            Column {
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8

                Icon {
                    name: "info"
                    size: 22
                    color: WorldColors.outlineColor
                }
                Label {
                    id: descriptionTitle

                    objectName: "DescriptionTitle"
                    width: parent.width
                    strong: true
                    wrapMode: Text.WordWrap
                    text: Language.pick("Bir ayarın üzerine gelin", "Point at a setting")
                }
                Label {
                    id: descriptionContent

                    objectName: "DescriptionContent"
                    width: parent.width
                    size: 14
                    color: Theme.mutedText
                    wrapMode: Text.WordWrap
                    text: Language.pick("Ne işe yaradığı burada görünür.", "What it does shows here.")
                }
            }
        }

        // Apply and defaults, for every tab at once
        Item {
            id: footer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: Theme.controlHeight

            Row {
                anchors.right: parent.right
                spacing: 10

                Button {
                    objectName: "BTN_SettingsDefault"
                    kind: Button.Secondary
                    text: Language.pick("Varsayılanlar", "Restore defaults")
                    onClicked: controller.SetDefault()
                }
                Button {
                    objectName: "BTN_SettingsApply"
                    text: Language.pick("Uygula", "Apply")
                    onClicked: controller.ApplyChanges()
                }
            }
        }
    }
}
