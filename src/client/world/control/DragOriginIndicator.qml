import QtQuick

// A mark of the drag control on the screen.
Rectangle {
    width: 16
    height: 16
    radius: height / 2
    color: "#ffffff"
    opacity: 0.8
}
