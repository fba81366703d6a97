import QtQuick
import Quorlin

// The personal note: typed here, pinned to a note board with a click on the board.
Panel {
    id: root

    readonly property Item field: input

    objectName: "NotesPanel"
    visible: false
    width: Math.min(340, parent.width * 0.4)
    height: content.implicitHeight + 2 * Theme.gap
    color: Theme.glass

    NotePanelController {
        inputNote: input
    }

    Column {
        id: content

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: 8

        Row {
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "sticky_note_2"
                size: 20
                color: WorldColors.outlineColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                strong: true
                text: Language.pick("Notum", "My note")
            }
        }
        InputField {
            id: input

            objectName: "InputNote"
            width: parent.width
            maximumLength: 120
            iconName: "edit_note"
            placeholderText: Language.pick("Bir not yaz...", "Write a note...")
        }
        Label {
            width: parent.width
            size: 13
            color: Theme.mutedText
            wrapMode: Text.Wrap
            text: Language.pick("Bir not panosuna tıkla, notun adınla oraya asılsın. Kaldırmak için panona yeniden tıkla.", "Click a note board to pin your note there under your name. Click your board again to take it down.")
        }
    }
}
