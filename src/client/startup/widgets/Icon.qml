import QtQuick
import Quorlin

// A glyph of the icon font, by its name: "mic", "close", "arrow_forward".
Text {
    property string name
    property real size: 24

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: Math.max(1, size)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
