import QtQuick
import QtQuick.Layouts
import Quorlin

// The registration form: a new account for this world, then back to the start scene to sign in.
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
            registerEmail: email
            registerFirstName: firstName
            registerLastName: lastName
            registerCompanyName: company
            registerPassword: password
            registerPasswordRepeat: repeat
            registerButton: confirm
        }

        Card {
            objectName: "RegisterPanel"
            anchors.centerIn: parent
            width: Math.min(640, canvas.width - 2 * Theme.margin)
            padding: canvas.height < 480 ? 16 : 24
            spacing: canvas.height < 480 ? 8 : 14

            Label {
                textKey: TextFieldTypes.Register_Button
                size: Theme.headingSize
                strong: true
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: canvas.height < 480 ? 8 : Theme.gap

                InputField {
                    id: firstName

                    objectName: "RegisterFirstName"
                    Layout.fillWidth: true
                    iconName: "person"
                    placeholderKey: TextFieldTypes.FirstName_PlaceHolder
                }

                InputField {
                    id: lastName

                    objectName: "RegisterLastName"
                    Layout.fillWidth: true
                    iconName: "badge"
                    placeholderKey: TextFieldTypes.LastName_PlaceHolder
                }

                InputField {
                    id: email

                    objectName: "RegisterEmail"
                    Layout.fillWidth: true
                    iconName: "mail"
                    placeholderKey: TextFieldTypes.Login_Email_Placeholder
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }

                InputField {
                    id: company

                    objectName: "RegisterCompany"
                    Layout.fillWidth: true
                    iconName: "business"
                    placeholderKey: TextFieldTypes.CompanyName_PlaceHolder
                }

                InputField {
                    id: password

                    objectName: "RegisterPassword"
                    Layout.fillWidth: true
                    iconName: "lock"
                    placeholderKey: TextFieldTypes.Login_Password_Placeholder
                    echoMode: TextInput.Password
                }

                InputField {
                    id: repeat

                    objectName: "RegisterPasswordRepeat"
                    Layout.fillWidth: true
                    iconName: "lock_reset"
                    placeholderText: Language.text(TextFieldTypes.ConfirmPassword_Text)
                    echoMode: TextInput.Password
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    objectName: "BTN_RegisterCancel"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    sprite: "icon:arrow_back"
                    textKey: TextFieldTypes.Cancel_Text
                    onClicked: api.goToLauncher()
                }

                Button {
                    id: confirm

                    objectName: "BTN_RegisterConfirm"
                    Layout.fillWidth: true
                    sprite: "icon:person_add"
                    textKey: TextFieldTypes.Register_Button
                    onClicked: api.RegisterBtnEvent()
                }
            }
        }

        PromptBox {
            id: prompt

            objectName: "RegisterPrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(520, parent.width - 2 * Theme.margin)
        }
    }
}
