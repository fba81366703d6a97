import QtQuick
import QtQuick.Templates as T
import Quorlin

// A toggle that looks like a tab: among its siblings, one is on.
T.RadioButton {
    id: root

    property int textKey: -1
    property color selectedColor: WorldColors.outlineColor

    text: Language.text(textKey)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    horizontalPadding: 14
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: height / 2
        color: root.checked ? root.selectedColor : root.hovered ? Theme.raisedHover : Theme.raised
        border.color: Theme.text
        border.width: root.visualFocus ? 2 : 0
    }

    contentItem: Label {
        text: root.text
        size: 14
        strong: true
        color: root.checked ? Theme.night : Theme.text
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    UIColorChanger {
        type: UIColorChanger.TOGGLE
    }
}
