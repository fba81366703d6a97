import QtQuick
import QtQuick3D
import Quorlin

// A scene's map: a camera looking straight down from `height` above `centre`, the switch at the top right of the
// screen, and the pins of `places`.
Node {
    id: root

    property vector3d centre
    property real height: 40
    property list<QtObject> places

    MapMode {
        id: map

        mapCam: camera.lens
        mapCanvas: pins
        locations: root.places
    }

    SceneCamera {
        id: camera

        objectName: "MapCamera"
        position: Qt.vector3d(root.centre.x, root.height, root.centre.z)
        eulerRotation.x: -90
        fieldOfView: 50
    }

    ScreenCanvas {
        objectName: "MapCanvas"

        Item {
            id: pins

            objectName: "MapPins"
            anchors.fill: parent
        }
    }
    ScreenCanvas {
        objectName: "MapSwitch"

        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "BTN_Map"
            // beside the areas button, clear of the voice line at the top right
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            anchors.leftMargin: Theme.gap + width + 8
            sprite: "icon:map"
            tip: Language.pick("Harita", "Map")
            onClicked: map.Toggle()
        }
    }
}
