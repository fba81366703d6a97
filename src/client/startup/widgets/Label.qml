import QtQuick
import Quorlin

// Text in the theme. It is shown literally unless C++ hands it markup with Label::SetRichText.
Text {
    id: root

    // A member of TextFieldTypes, to take the text from the table.
    property int textKey: -1
    property int size: Theme.textSize
    property bool strong: false
    property string markup
    property color glowColor: "transparent"

    textFormat: markup ? Text.StyledText : Text.PlainText
    color: Theme.text
    style: glowColor.a > 0 ? Text.Outline : Text.Normal
    styleColor: glowColor
    font.family: Theme.font
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    verticalAlignment: Text.AlignVCenter

    LanguageSelector {
        enabled: root.textKey >= 0
        objectText: root
        textFieldType: root.textKey
    }
}
