import QtQuick
import QtQuick3D
import Quorlin

// The foyer's map: the view from above, with a pin on each of its places.
MapView {
    id: map

    centre: Qt.vector3d(0, 0, 0)
    height: 34
    places: [danceFloor, gym, showcase, quiet, assistant, cafe, hall, dome, workshop, expo]

    Node {
        id: danceFloor

        property string label: "Dance floor"

        objectName: "Location_DanceFloor"
        position: Qt.vector3d(0, 0, -3)
    }
    Node {
        id: gym

        property string label: "Gym"

        objectName: "Location_Gym"
        position: Qt.vector3d(-9, 0, 5)
    }
    Node {
        id: showcase

        property string label: "Showcase"

        objectName: "Location_Showcase"
        position: Qt.vector3d(9, 0, 5)
    }
    Node {
        id: quiet

        property string label: "Quiet corner"

        objectName: "Location_QuietCorner"
        position: Qt.vector3d(-10, 0, -7.5)
    }
    Node {
        id: assistant

        property string label: "Assistant"

        objectName: "Location_Assistant"
        position: Qt.vector3d(10, 0, -7.5)
    }
    Node {
        id: cafe

        property string label: "Cafe"

        objectName: "Location_Cafe"
        position: Qt.vector3d(-9, 0, 10.2)
    }
    Node {
        id: hall

        property string label: "Conference Hall"

        objectName: "Location_Hall"
        position: Qt.vector3d(-5.5, 0, -12.4)
    }
    Node {
        id: dome

        property string label: "Dome"

        objectName: "Location_Dome"
        position: Qt.vector3d(5.5, 0, -12.4)
    }
    Node {
        id: workshop

        property string label: "Workshop"

        objectName: "Location_Workshop"
        position: Qt.vector3d(-14.4, 0, -2)
    }
    Node {
        id: expo

        property string label: "Expo"

        objectName: "Location_Expo"
        position: Qt.vector3d(14.4, 0, -2)
    }
}
