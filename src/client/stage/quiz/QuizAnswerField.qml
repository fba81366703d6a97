import QtQuick
import Quorlin

// One answer of a question in the quiz editor, with the round marker that makes it the right answer.
Item {
    id: root

    required property int index
    required property QuestionItem row
    readonly property alias field: input
    readonly property alias marker: mark

    height: 40

    Picture {
        id: mark

        objectName: "RightAnswerMarker" + root.index
        width: 28
        height: 28
        radius: 14
        anchors.verticalCenter: parent.verticalCenter
        opacity: enabled ? 1 : Theme.disabledOpacity

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 18
        }
        TapHandler {
            onTapped: root.row.SetAnswer(root.index)
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
    InputField {
        id: input

        objectName: "AnswerField" + root.index
        anchors.left: mark.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        height: 40
        placeholderText: Language.pick("Cevap ", "Answer ") + "ABCDE"[root.index]
    }
}
