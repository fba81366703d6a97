import QtQuick
import QtQuick.Templates as T
import Quorlin

// A colour to choose in the avatar maker: a round swatch, split in two for a colour pair.
T.Button {
    id: root

    property color swatch: "black"
    property color second: swatch

    GameObject.tag: "AvatarMakerColorSwatch"
    implicitWidth: 34
    implicitHeight: 34
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: width / 2
        color: root.swatch
        border.color: root.hovered || root.visualFocus ? Theme.text : Theme.line
        border.width: root.hovered || root.visualFocus ? 3 : 2

        // The second colour of a pair, as a dot in the middle.
        Rectangle {
            visible: root.second !== root.swatch
            anchors.centerIn: parent
            width: parent.width * 0.44
            height: width
            radius: width / 2
            color: root.second
            border.color: Qt.rgba(1, 1, 1, 0.6)
            border.width: 1
        }
    }

    AvatarColorSwatchClass {
        colorSwatchButton: root
    }
}
