import QtQuick
import Quorlin

// Quick tips at the top left, shown on the first visit of a session and from the tips switch; the full guide opens
// from here.
Panel {
    id: root

    signal guide

    objectName: "TutorialTopLeftPanel"
    visible: false
    width: Math.min(340, parent.width * 0.4)
    height: content.implicitHeight + 2 * Theme.gap
    color: Theme.glass

    Column {
        id: content

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: 6

        Label {
            strong: true
            text: Language.pick("Hoş geldin!", "Welcome!")
        }
        Repeater {
            model: [["directions_walk", Language.pick("Yürümek için W A S D ya da sürükle.", "Walk with W A S D, or drag.")], ["touch_app", Language.pick("Oturmak için bir koltuğa yaklaş.", "Walk up to a seat to sit down.")], ["sticky_note_2", Language.pick("Notunu bir panoya as.", "Pin your note to a board.")]]

            Row {
                required property var modelData

                width: parent ? parent.width : 0
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: parent.modelData[0]
                    size: 18
                    color: WorldColors.outlineColor
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent ? parent.width - 26 : 0
                    size: 13
                    wrapMode: Text.Wrap
                    text: parent.modelData[1]
                }
            }
        }
        Button {
            objectName: "TutorialOpenBut"
            text: Language.pick("Tüm rehber", "Full guide")
            onClicked: root.guide()
        }
    }
}
