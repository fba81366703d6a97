import QtQuick
import Quorlin

// Tells a presenter who tries to leave a workshop to stop presenting first.
PopupPanel {
    id: root

    objectName: "AnnouncerBlockerPopup"
    iconName: "block"
    textKey: TextFieldTypes.AnnoncerBlocker_Text

    Button {
        objectName: "BTN_PopupOK"
        width: 140
        textKey: TextFieldTypes.OK_Button
        onClicked: companion.DestroyParent(root)
    }
}
