import QtQuick
import QtQuick.Layouts
import Quorlin

// The start scene in its phone form.
Scene {
    QORWebSocketClient {
    }

    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        Backdrop {
        }

        LanguageChoice {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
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

        Card {
            anchors.centerIn: parent

            Label {
                objectName: "Welcome"
                textKey: TextFieldTypes.WelcomeQuorlin_Text
                size: Theme.titleSize
                strong: true
            }

            Button {
                objectName: "BTN_AudioAdvice"
                Layout.fillWidth: true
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
    }
}
