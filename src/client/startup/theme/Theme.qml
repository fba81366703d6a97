pragma Singleton
import QtQuick

// The fixed part of the look. The three colours that a world may change are in WorldColors.
QtObject {
    readonly property string font: "Inter"
    readonly property string iconFont: "Material Icons"

    readonly property color night: "#12122B"
    readonly property color panel: "#F21C1D3F"
    // For panels that lie over the world and should let it show through.
    readonly property color glass: "#CC16172F"
    readonly property color raised: "#2F3160"
    readonly property color raisedHover: "#3E4178"
    readonly property color sunken: "#12132C"
    readonly property color line: "#26FFFFFF"
    readonly property color scrim: "#A00A0A1A"

    readonly property color text: "#F6F6FF"
    readonly property color mutedText: "#A9ABD0"

    readonly property color danger: "#E5506B"
    readonly property color warning: "#C98512"
    readonly property color success: "#1FA67F"

    readonly property int captionSize: 13
    readonly property int textSize: 16
    readonly property int headingSize: 20
    readonly property int titleSize: 30

    readonly property int radius: 12
    readonly property int panelRadius: 20
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int controlHeight: 44
    readonly property real disabledOpacity: 0.5

    // The sorting orders of screen canvases; the ordinary interface is at 0.
    readonly property int popupOrder: 100
    readonly property int toastOrder: 200
}
