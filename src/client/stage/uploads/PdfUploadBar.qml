import QtQuick
import Quorlin

// The bar of a slide upload, "%42" over a filling track, with a button that stops the upload. The uploader shows it
// while the file goes up.
Panel {
    id: root

    readonly property PdfLoadingBar loadingBar: bar

    objectName: "PdfLoadingBar"
    visible: false
    width: 360
    height: 64
    color: Theme.glass

    PdfLoadingBar {
        id: bar

        uploadPercentText: percent
        loadingProgressBarImage: fill
    }

    Icon {
        id: icon

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        size: 20
        name: "cloud_upload"
        color: WorldColors.outlineColor
    }
    Label {
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.verticalCenter: icon.verticalCenter
        size: Theme.captionSize
        color: Theme.mutedText
        text: Language.text(TextFieldTypes.Popup_UploadDocument)
    }
    IconButton {
        id: cancel

        objectName: "PdfUploadCancel"
        anchors.right: parent.right
        anchors.verticalCenter: icon.verticalCenter
        anchors.rightMargin: 8
        implicitHeight: 28
        kind: Button.Quiet
        sprite: "icon:close"
        tip: Language.pick("Yüklemeyi durdur", "Stop the upload")
        onClicked: bar.Cancel()
    }
    Label {
        id: percent

        objectName: "PdfUploadPercent"
        anchors.right: cancel.left
        anchors.verticalCenter: icon.verticalCenter
        anchors.rightMargin: 8
        size: Theme.captionSize
        strong: true
        text: "%0"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: 10
        radius: 5
        color: Theme.raised

        Picture {
            id: fill

            objectName: "PdfUploadFill"
            anchors.fill: parent
            radius: 5
            color: WorldColors.outlineColor
            fill: 0
        }
    }
}
