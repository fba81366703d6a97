import QtQuick
import Quorlin

// The presenter's view of the slide that the audience sees, in a corner of the screen.
Card {
    objectName: "PdfPreview"
    visible: false
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: 18
    width: 336
    padding: 10
    spacing: 6

    Label {
        text: Language.pick("Sahnede", "On stage")
        size: Theme.textSize - 2
        strong: true
    }

    Picture {
        objectName: "PdfPreviewImage"
        implicitWidth: 316
        implicitHeight: 316 * 4.2 / 10
        radius: 6
        color: "#1D3557"
    }
}
