import QtQuick
import Quorlin

// A message with one button that dismisses it.
PopupPanel {
    id: root

    objectName: "InfoPopup"

    Button {
        objectName: "BTN_PopupOK"
        width: 140
        textKey: TextFieldTypes.OK_Button
        onClicked: companion.DestroyParent(root)
    }
}
