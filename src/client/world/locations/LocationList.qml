import QtQuick
import Quorlin

// The location list at the top left: its switch, and the panel of the world's other areas with the description of
// the one under the pointer.
Item {
    id: root

    readonly property alias panel: panel
    // Told to a guest of a dynamic room who picks another area.
    property Item guestWarning

    // The switch asks; the player's side panels decide, as opening one closes the others.
    signal toggleRequested

    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: Theme.gap
    width: 260
    height: parent.height

    PFB_UI_Button_Square_QuickActions_Icon {
        id: toggle

        objectName: "BTN_Locations"
        sprite: "icon:explore"
        tip: Language.pick("Alanlar", "Areas")
        onClicked: root.toggleRequested()
    }

    Panel {
        id: panel

        objectName: "PanelZoneButtons"
        visible: false
        anchors.top: toggle.bottom
        anchors.topMargin: 8
        width: 260
        height: list.implicitHeight + 20

        UILocationButtonController {
            panelZoneButtonsParent: list
            areaDescriptionObject: description
            tooltipText: descriptionText
            guestWarningPanel: root.guestWarning
        }

        Column {
            id: list

            objectName: "ZoneButtons"
            x: 10
            y: 10
            spacing: 6
        }
    }

    Panel {
        id: description

        objectName: "AreaDescription"
        visible: false
        anchors.left: panel.right
        anchors.leftMargin: 8
        anchors.top: panel.top
        width: descriptionText.width + 24
        height: descriptionText.height + 16

        Label {
            id: descriptionText

            x: 12
            y: 8
            width: Math.min(implicitWidth, 320)
            wrapMode: Text.Wrap
        }
    }
}
