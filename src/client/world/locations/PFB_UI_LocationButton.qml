import QtQuick
import Quorlin

// A button of the location list: an area's name, its description as a tooltip.
Button {
    kind: Button.Secondary
    width: 240

    UI_AreaTooltip {
    }
}
