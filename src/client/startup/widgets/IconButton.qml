import QtQuick
import Quorlin

// A square button with an icon, explained by its tooltip.
Button {
    id: root

    property int tipKey: -1
    property string tip: Language.text(tipKey)

    kind: Button.Secondary

    Tooltip {
        text: root.tip
    }
}
