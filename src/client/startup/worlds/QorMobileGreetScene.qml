import QtQuick
import QtQuick.Layouts
import Quorlin

// The phone's greeting on the first run: the public world, or an event's world chosen by name.
Scene {
    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        Backdrop {
        }

        MobileGreetSceneController {
            id: greet
        }

        Card {
            anchors.centerIn: parent
            width: Math.min(480, canvas.width - 2 * Theme.margin)
            padding: 32
            spacing: 18

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "waving_hand"
                size: 48
                color: WorldColors.outlineColor
            }

            Label {
                objectName: "GreetWelcome"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textKey: TextFieldTypes.WelcomeQuorlin_Text
                size: Theme.titleSize
                strong: true
            }

            Button {
                objectName: "BTN_QorLive"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 52
                sprite: "icon:public"
                textKey: TextFieldTypes.VisitQorLive_Button
                onClicked: greet.QorLiveButtonEvent()
            }

            Button {
                objectName: "BTN_JoinEvent"
                Layout.fillWidth: true
                implicitHeight: 52
                kind: Button.Secondary
                sprite: "icon:event"
                textKey: TextFieldTypes.JoinAsEvent_Button
                onClicked: greet.JoinEventButtonEvent()
            }
        }
    }
}
