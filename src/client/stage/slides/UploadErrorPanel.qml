import QtQuick
import Quorlin

// Says that the slides could not be shown; the presenter may upload another file.
PopupPanel {
    id: root

    objectName: "UploadErrorPopup"
    visible: false
    iconName: "error"
    accent: Theme.danger
    text: Language.pick("Bu dosya gösterilemiyor. Lütfen bir PDF dosyası yükleyin.", "This file cannot be shown. Please upload a PDF file.")

    Button {
        objectName: "BTN_UploadErrorOK"
        width: 140
        textKey: TextFieldTypes.OK_Button
        onClicked: root.visible = false
    }
}
