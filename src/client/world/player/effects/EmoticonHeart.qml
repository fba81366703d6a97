import QtQuick
import QtQuick3D
import Quorlin

// A reaction that floats up over a player's head for a moment.
Node {
    NumberAnimation on y  {
        from: 0
        to: 0.4
        duration: 2000
    }

    Icon {
        name: "favorite"
        size: 48
        color: "#e8506b"
        scale: 0.01
    }
}
