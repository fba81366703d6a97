import QtQuick
import QtQuick.Layouts
import Quorlin

// The phone's choice of a world by name.
Scene {
    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        Backdrop {
        }

        WorldChangeMobileController {
            id: changer

            worldNameInput: worldName
            currentWordText: currentWorld
        }

        Card {
            anchors.centerIn: parent
            width: Math.min(520, canvas.width - 2 * Theme.margin)
            padding: 28

            RowLayout {
                spacing: 10

                Icon {
                    name: "travel_explore"
                    size: 28
                    color: WorldColors.outlineColor
                }

                Label {
                    Layout.fillWidth: true
                    textKey: TextFieldTypes.WorldSelection_Text
                    size: Theme.headingSize
                    strong: true
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: current.implicitHeight + 24
                radius: Theme.radius
                color: Theme.sunken

                RowLayout {
                    id: current

                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    Label {
                        textKey: TextFieldTypes.CurrentWorldNameCaption_Text
                        color: Theme.mutedText
                    }

                    Label {
                        id: currentWorld

                        objectName: "CurrentWorldName"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        strong: true
                        color: WorldColors.outlineColor
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                wrapMode: Text.Wrap
                textKey: TextFieldTypes.TypeWorldNameCaption_Text
                size: 14
                color: Theme.mutedText
            }

            InputField {
                id: worldName

                objectName: "InputField_WorldName"
                Layout.fillWidth: true
                iconName: "public"
                placeholderKey: TextFieldTypes.EnterWorldName_Text
                // The form's own order takes Tab, and Return changes the world.
                Keys.onTabPressed: event => event.accepted = true
            }

            Tabbing {
                inputs: [worldName, changeWorld]
                loginButton: changeWorld
            }

            Button {
                id: changeWorld

                objectName: "BTN_ChangeWorld"
                Keys.onTabPressed: event => event.accepted = true
                Layout.fillWidth: true
                Layout.topMargin: 4
                sprite: "icon:login"
                textKey: TextFieldTypes.ChangeWorldButton
                enabled: worldName.text.length > 0
                onClicked: changer.ChangeWorldEvent()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    objectName: "BTN_RestoreWorld"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    kind: Button.Secondary
                    sprite: "icon:restart_alt"
                    textKey: TextFieldTypes.ResetDefaultWorldButton
                    onClicked: changer.RestoreDefaultWorld()
                }

                Button {
                    objectName: "BTN_Cancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    kind: Button.Quiet
                    textKey: TextFieldTypes.Cancel_Text
                    onClicked: changer.CancelButtonClicked()
                }
            }
        }
    }
}
