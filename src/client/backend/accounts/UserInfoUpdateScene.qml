import QtQuick
import QtQuick.Layouts
import Quorlin

// The profile: first name, last name and company of the signed-in user.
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
        }

        PlayerInfoUpdateManager {
            id: profile

            apiManager: api
            firstNameField: firstName
            lastNameField: lastName
            companyNameField: company
            updateButton: confirm
        }

        Card {
            objectName: "ProfilePanel"
            anchors.centerIn: parent
            width: Math.min(460, canvas.width - 2 * Theme.margin)
            padding: canvas.height < 480 ? 16 : 24
            spacing: canvas.height < 480 ? 8 : 14

            Label {
                textKey: TextFieldTypes.EditProfile_Text
                size: Theme.headingSize
                strong: true
            }

            InputField {
                id: firstName

                objectName: "ProfileFirstName"
                Layout.fillWidth: true
                iconName: "person"
                placeholderKey: TextFieldTypes.FirstName_PlaceHolder
            }

            InputField {
                id: lastName

                objectName: "ProfileLastName"
                Layout.fillWidth: true
                iconName: "badge"
                placeholderKey: TextFieldTypes.LastName_PlaceHolder
            }

            InputField {
                id: company

                objectName: "ProfileCompany"
                Layout.fillWidth: true
                iconName: "business"
                placeholderKey: TextFieldTypes.CompanyName_PlaceHolder
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    objectName: "BTN_ProfileCancel"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    sprite: "icon:arrow_back"
                    textKey: TextFieldTypes.Cancel_Text
                    onClicked: profile.Cancel()
                }

                Button {
                    id: confirm

                    objectName: "BTN_ProfileSave"
                    Layout.fillWidth: true
                    sprite: "icon:check"
                    textKey: TextFieldTypes.EditProfile_Text
                    onClicked: profile.UpdateUserInfo()
                }
            }
        }

        PromptBox {
            id: prompt

            objectName: "ProfilePrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(520, parent.width - 2 * Theme.margin)
        }
    }
}
