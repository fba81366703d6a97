import QtQuick
import Quorlin

// The slide upload's progress, above the quick-action bar.
Card {
    id: root

    objectName: "PdfLoadingBar"
    visible: false
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 84
    width: 360
    padding: 14
    spacing: 8

    PdfLoadingBar {

        uploadPercentText: percent
        loadingProgressBarImage: fill
    }

    Row {
        spacing: 10

        Icon {
            name: "upload_file"
            size: 22
            color: WorldColors.outlineColor
        }
        Label {
            text: Language.text(TextFieldTypes.Popup_UploadDocument)
            strong: true
        }
        Label {
            id: percent

            objectName: "PdfLoadingPercent"
            color: WorldColors.outlineColor
        }
    }

    Item {
        implicitWidth: 332
        implicitHeight: 8

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Qt.alpha(Theme.text, 0.15)
        }
        Picture {
            id: fill

            anchors.fill: parent
            radius: 4
            color: WorldColors.outlineColor
            fill: 0
        }
    }
}
