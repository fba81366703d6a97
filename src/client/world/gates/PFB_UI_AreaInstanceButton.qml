import QtQuick
import Quorlin

// One area of an area choice: its name, and how many are in it.
Button {
    id: root

    width: parent ? parent.width : 360
    sprite: "icon:login"

    UIAreaInstancePopup {
        buttonComponent: root
    }
}
