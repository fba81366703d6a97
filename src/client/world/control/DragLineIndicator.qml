import QtQuick

// A mark of the drag control on the screen.
Rectangle {
    width: 10
    height: 10
    radius: height / 2
    color: "#80ffffff"
    opacity: 0.8
}
