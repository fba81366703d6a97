import QtQuick
import Quorlin

// A button of the quick-action bar.
IconButton {
    implicitHeight: 46
    radius: 14
}
