import QtQuick
import QtQuick3D
import Quorlin

// The hall's map: the view from above, with a pin on each of its places.
MapView {
    centre: Qt.vector3d(0, 0, 0)
    height: 36
    places: [stage, seats, quiz, video, foyer]

    Node {
        id: stage

        property string label: "Stage"

        objectName: "Location_Stage"
        position: Qt.vector3d(0, 0.6, -11.6)
    }
    Node {
        id: seats

        property string label: "Seats"

        objectName: "Location_Seats"
        position: Qt.vector3d(0, 0, -2)
    }
    Node {
        id: quiz

        property string label: "Quiz"

        objectName: "Location_Quiz"
        position: Qt.vector3d(10.5, 0, -2)
    }
    Node {
        id: video

        property string label: "Live video"

        objectName: "Location_Video"
        position: Qt.vector3d(-10.5, 0, -2)
    }
    Node {
        id: foyer

        property string label: "Foyer"

        objectName: "Location_Foyer"
        position: Qt.vector3d(-7, 0, 13.5)
    }
}
