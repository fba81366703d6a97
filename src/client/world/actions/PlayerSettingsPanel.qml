import QtQuick
import Quorlin

// The player's own settings in a world: background music on or off, the song and its volume, and how much the
// picture may cost.
Panel {
    id: root

    property alias musicToggle: toggle
    property alias volumeSlider: slider
    property alias qualityToggle: quality
    property alias performanceToggle: performance
    property alias ultraPerformanceToggle: ultra

    signal nextSong
    signal previousSong

    objectName: "PanelSettings"
    width: 320
    height: content.implicitHeight + 2 * Theme.gap
    visible: false

    Column {
        id: content

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: 8

        Item {
            width: parent.width
            height: 32

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Language.pick("Ayarlar", "Settings")
                strong: true
            }
            PFB_UI_Button_Square_QuickActions_Icon {
                objectName: "BTN_CloseSettings"
                anchors.right: parent.right
                implicitHeight: 32
                sprite: "icon:close"
                tip: Language.pick("Kapat", "Close")
                onClicked: root.visible = false
            }
        }
        Toggle {
            id: toggle

            objectName: "ToggleAmbientMusic"
            text: Language.pick("Arka plan müziği", "Background music")
        }
        Toggle {
            objectName: "TogglePostProcessing"
            text: "Post Processing"
            onCheckedChanged: postProcessing.SetPostProcessing(checked)

            UIPostProcessingSettings {
                id: postProcessing
            }
            Tooltip {
                text: Language.text(TextFieldTypes.PostProcessing_Definition)
            }
        }
        Row {
            spacing: 8

            PFB_UI_Button_Square_QuickActions_Icon {
                objectName: "BTN_PreviousSong"
                implicitHeight: 36
                sprite: "icon:skip_previous"
                tip: Language.pick("Önceki şarkı", "Previous song")
                enabled: toggle.checked
                onClicked: root.previousSong()
            }
            PFB_UI_Button_Square_QuickActions_Icon {
                objectName: "BTN_NextSong"
                implicitHeight: 36
                sprite: "icon:skip_next"
                tip: Language.pick("Sonraki şarkı", "Next song")
                enabled: toggle.checked
                onClicked: root.nextSong()
            }
        }
        Row {
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "volume_up"
                size: 20
            }
            Slider {
                id: slider

                objectName: "SliderAmbientMusic"
                width: content.width - 40
                from: 0
                to: 1
                onValueChanged: volumeBar.SetValue(Math.round(value * 100))
            }
        }
        // The volume as a number, under the slider.
        Item {
            width: parent.width
            height: 26

            BarValueSlider {
                id: volumeBar

                valueName: Language.pick("Ses", "Volume")
                fill: volumeFill
                text: volumeText
                Component.onCompleted: {
                    SetMaxValue(100);
                    SetValue(Math.round(slider.value * 100));
                }
            }

            Picture {
                x: 28
                y: 0
                width: parent.width - 40
                height: 6
                radius: 3
                color: Theme.sunken

                Picture {
                    id: volumeFill

                    anchors.fill: parent
                    radius: 3
                    color: WorldColors.color
                }
            }
            Label {
                id: volumeText

                objectName: "VolumeText"
                x: 28
                y: 9
                size: 12
                color: Theme.mutedText
            }
        }

        Label {
            topPadding: 6
            text: Language.pick("Görüntü", "Picture")
            strong: true
        }
        Row {
            spacing: 14

            Toggle {
                id: quality

                objectName: "ToggleQualityMode"
                autoExclusive: true
                text: Language.pick("Kalite", "Quality")
            }
            Toggle {
                id: performance

                objectName: "TogglePerformanceMode"
                autoExclusive: true
                text: Language.pick("Performans", "Performance")
            }
            Toggle {
                id: ultra

                objectName: "ToggleUltraPerformanceMode"
                autoExclusive: true
                text: Language.pick("Hafif", "Light")
            }
        }
        Button {
            id: allSettings

            objectName: "BTN_OpenSettingsMenu"
            width: parent.width
            kind: Button.Secondary
            sprite: "icon:tune"
            text: Language.pick("Tüm ayarlar", "All settings")
            onClicked: allSettings.companion.OpenSettingsMenu()
        }
    }
}
