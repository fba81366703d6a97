import QtQuick
import QtQuick.Templates as T
import Quorlin

// Several lines of input, which scroll when they outgrow the box.
FocusScope {
    id: root

    property alias text: area.text
    property alias readOnly: area.readOnly
    property int placeholderKey: -1
    property string placeholderText: Language.text(placeholderKey)
    readonly property T.TextArea editor: area

    implicitWidth: 280
    implicitHeight: 120
    opacity: enabled ? 1 : Theme.disabledOpacity

    FieldFrame {
        anchors.fill: parent
        focused: area.activeFocus
        hovered: area.hovered
    }

    Label {
        visible: !area.text && !area.preeditText
        width: root.width
        padding: area.padding
        text: root.placeholderText
        size: 15
        color: Qt.alpha(Theme.mutedText, 0.75)
        elide: Text.ElideRight
    }

    Flickable {
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: ScrollBar {
        }

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + 2 * padding
            focus: true
            padding: 12
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: WorldColors.color
            selectByMouse: true
            hoverEnabled: true
            font.family: Theme.font
            font.pixelSize: 15
            Keys.onEscapePressed: root.focus = false
        }
    }
}
