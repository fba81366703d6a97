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
        name: "thumb_up"
        size: 48
        color: "#4f9de8"
        scale: 0.01
    }
}
