import QtQuick
import QtQuick.Templates as T
import Quorlin

// One line of input.
T.TextField {
    id: root

    property int placeholderKey: -1
    property string iconName
    property color selectedColor: WorldColors.outlineColor

    implicitWidth: 280
    implicitHeight: Theme.controlHeight
    leftPadding: iconName ? 44 : 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: Language.text(placeholderKey)
    color: Theme.text
    selectionColor: WorldColors.color
    selectedTextColor: Theme.text
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.font
    font.pixelSize: 15
    Keys.onEscapePressed: focus = false

    background: FieldFrame {
        focused: root.activeFocus
        hovered: root.hovered
        focusColor: root.selectedColor

        Icon {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 20
            color: root.activeFocus ? root.selectedColor : Theme.mutedText
        }

        Label {
            visible: !root.text && !root.preeditText
            anchors.fill: parent
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            text: root.placeholderText
            size: 15
            color: Qt.alpha(Theme.mutedText, 0.75)
            elide: Text.ElideRight
        }
    }

    UIColorChanger {
        type: UIColorChanger.INPUT_FIELD
    }
}
