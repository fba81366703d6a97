import QtQuick
import Quorlin

// Said to a guest of a dynamic room who tries to go elsewhere: guests stay in the room they were invited to.
PopupPanel {
    id: root

    objectName: "PFB_Panel_Popup_GuestWarning"
    visible: false
    iconName: "lock"
    accent: Theme.warning
    text: Language.pick("Misafirler bu odadan ayrılamaz.", "Guests cannot leave this room.") + "\n" + Language.text(TextFieldTypes.GuestWarningText)

    Button {
        objectName: "BTN_GuestWarningOK"
        width: 140
        textKey: TextFieldTypes.OK_Button
        onClicked: root.visible = false
    }
}
