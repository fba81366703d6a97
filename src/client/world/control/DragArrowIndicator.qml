import QtQuick

// A mark of the drag control on the screen.
Rectangle {
    width: 24
    height: 24
    radius: height / 2
    color: "#5aa9ff"
    opacity: 0.8
}
