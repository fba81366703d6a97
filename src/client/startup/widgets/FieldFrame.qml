import QtQuick
import Quorlin

// The well that fields and drop-downs sit in.
Rectangle {
    property bool focused
    property bool hovered
    property color focusColor: WorldColors.outlineColor

    radius: Theme.radius
    color: Theme.sunken
    border.color: focused ? focusColor : hovered ? Theme.mutedText : Theme.line
    border.width: focused ? 2 : 1
}
