import QtQuick
import QtQuick.Layouts
import Quorlin

// Deleting the signed-in account, confirmed by its password.
Scene {
    ScreenCanvas {
        id: canvas

        objectName: "Canvas"

        Backdrop {
        }

        APIManager {
            id: api

            wrongLoginText: prompt
            col_Red: Theme.danger
            col_Yellow: Theme.warning
            col_Green: Theme.success
            deleteButton: confirm
        }

        DeleteAcoountController {
            id: controller

            apiManager: api
            emailField: email
            passwordField: password
        }

        Card {
            objectName: "DeleteAccountPanel"
            anchors.centerIn: parent
            width: Math.min(460, canvas.width - 2 * Theme.margin)
            padding: canvas.height < 480 ? 16 : 24
            spacing: canvas.height < 480 ? 8 : 14

            Label {
                textKey: TextFieldTypes.DeleteAccount_Button
                size: Theme.headingSize
                strong: true
            }

            Label {
                Layout.fillWidth: true
                textKey: TextFieldTypes.DeleteAccountInfo_Text
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            InputField {
                id: email

                objectName: "DeleteEmail"
                Layout.fillWidth: true
                iconName: "mail"
            }

            InputField {
                id: password

                objectName: "DeletePassword"
                Layout.fillWidth: true
                iconName: "lock"
                placeholderKey: TextFieldTypes.Login_Password_Placeholder
                echoMode: TextInput.Password
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    objectName: "BTN_DeleteCancel"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    sprite: "icon:arrow_back"
                    textKey: TextFieldTypes.Cancel_Text
                    onClicked: controller.Cancel()
                }

                Button {
                    id: confirm

                    objectName: "BTN_DeleteConfirm"
                    Layout.fillWidth: true
                    kind: Button.Danger
                    sprite: "icon:delete_forever"
                    textKey: TextFieldTypes.DeleteAccount_Button
                    onClicked: controller.DeleteAccountButtonEvent()
                }
            }
        }

        PromptBox {
            id: prompt

            objectName: "DeletePrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(520, parent.width - 2 * Theme.margin)
        }
    }
}
