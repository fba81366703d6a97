import QtQuick
import Quorlin

// A square button of the board's toolbars: an icon that turns white on the accent when its button is the chosen one.
Rectangle {
    id: root

    property string icon
    property string tip
    property bool chosen: false
    property real iconAlpha: 1
    property color ink: "#264653"
    property color accent: "#2A9D8F"
    property alias hovered: area.containsMouse
    property alias pressed: area.pressed

    signal clicked
    signal pressedDown
    signal releasedUp

    width: 46
    height: 46
    radius: 14
    color: chosen ? accent : area.containsMouse ? "#E3F1EE" : "#FFFFFF"
    border.color: chosen ? Qt.darker(accent, 1.15) : "#D5DDE2"
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: area.pressed ? 0.94 : area.containsMouse ? 1.06 : 1

    Behavior on color  {
        ColorAnimation {
            duration: 100
        }
    }
    Behavior on scale  {
        NumberAnimation {
            duration: 90
        }
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: 24
        opacity: root.iconAlpha
        color: root.chosen ? "#FFFFFF" : root.ink

        Behavior on color  {
            ColorAnimation {
                duration: 100
            }
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onPressed: root.pressedDown()
        onReleased: root.releasedUp()
        onCanceled: root.releasedUp()
    }
    Tooltip {
        text: root.tip
    }
}
