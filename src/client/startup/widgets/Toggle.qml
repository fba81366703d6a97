import QtQuick
import QtQuick.Templates as T
import Quorlin

// A check box. With autoExclusive it is one of a round set among its siblings.
T.CheckBox {
    id: root

    property int textKey: -1
    property color selectedColor: WorldColors.outlineColor

    text: Language.text(textKey)
    implicitWidth: implicitContentWidth
    implicitHeight: 32
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: FieldFrame {
        y: (root.height - height) / 2
        width: 22
        height: 22
        radius: root.autoExclusive ? 11 : 6
        color: root.checked ? root.selectedColor : Theme.sunken
        focused: root.visualFocus
        hovered: true
        focusColor: root.checked ? Theme.text : root.selectedColor

        Icon {
            visible: root.checked || root.hovered
            anchors.centerIn: parent
            name: "check"
            size: 18
            color: root.checked ? Theme.night : Theme.raisedHover
        }
    }

    contentItem: Label {
        leftPadding: root.text ? 32 : 22
        text: root.text
        size: 14
        elide: Text.ElideRight
    }

    UIColorChanger {
        type: UIColorChanger.TOGGLE
    }
}
