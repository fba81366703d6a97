import QtQuick
import QtQuick.Templates as T
import Quorlin

// A horizontal slider.
T.Slider {
    id: root

    implicitWidth: 220
    implicitHeight: 32
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        y: (root.height - height) / 2
        height: 6
        radius: 3
        color: Theme.raisedHover

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: WorldColors.color
        }
    }

    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 20
        height: 20
        radius: 10
        color: Theme.text
        border.color: WorldColors.outlineColor
        border.width: root.hovered || root.pressed || root.visualFocus ? 3 : 0
    }
}
