import QtQuick
import Quorlin

// The presenter's view of the slide that the audience sees, in a corner of the screen, with its size steps.
Card {
    objectName: "PdfPreview"
    visible: false
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: 18
    width: picture.width + 2 * padding
    padding: 10
    spacing: 6

    UIScalePresentation {
        id: scaling

        presentation: picture
    }

    Row {
        spacing: 6

        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: picture.width - 2 * 34 - 12
            text: Language.pick("Sahnede", "On stage")
            size: Theme.textSize - 2
            strong: true
        }
        IconButton {
            objectName: "BTN_PreviewSmaller"
            implicitHeight: 34
            sprite: "icon:remove"
            tip: Language.pick("Küçült", "Smaller")
            onClicked: scaling.ShrinkSize()
        }
        IconButton {
            objectName: "BTN_PreviewLarger"
            implicitHeight: 34
            sprite: "icon:add"
            tip: Language.pick("Büyüt", "Larger")
            onClicked: scaling.EnlargeSize()
        }
    }

    // The size steps set the picture's own size, which the layout then follows.
    Item {
        implicitWidth: picture.width
        implicitHeight: picture.height

        Picture {
            id: picture

            objectName: "PdfPreviewImage"
            width: 320
            height: 180
            radius: 6
            color: "#1D3557"
        }
    }
}
