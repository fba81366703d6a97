import QtQuick
import Quorlin

// One chat entry: the sender, the message, a note for whispers and the time. Own lines lean right. The sizes keep
// one scale (sender 32, message 38, note 27, time 25), and the note and time are white under the coloured name.
Column {
    id: root

    property bool own: false
    readonly property int align: own ? Text.AlignRight : Text.AlignLeft

    width: parent ? parent.width : 300
    spacing: 2

    Label {
        objectName: "Sender"
        width: parent.width
        horizontalAlignment: root.align
        size: 13
        strong: true
        elide: Text.ElideRight
    }

    Label {
        objectName: "Message"
        width: parent.width
        horizontalAlignment: root.align
        size: 16
        wrapMode: Text.Wrap

        UICopyText {
            id: copier

            text_Type: UICopyText.CHAT
        }

        TapHandler {
            onTapped: copier.Copy()
        }

        // Fades in and out after a copy.
        Label {
            objectName: "CopiedNotice"
            anchors.right: parent.right
            anchors.bottom: parent.top
            visible: false
            size: 11
            color: Theme.success
            text: Language.pick("Kopyalandı", "Copied")
        }
    }

    Label {
        objectName: "Note"
        width: parent.width
        horizontalAlignment: root.align
        size: 11
        color: "#FFFFFF"
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "Time"
        width: parent.width
        horizontalAlignment: root.align
        size: 11
        color: "#FFFFFF"
    }
}
