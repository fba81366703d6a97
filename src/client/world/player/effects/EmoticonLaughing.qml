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
        name: "mood"
        size: 48
        color: "#f5a742"
        scale: 0.01
    }
}
