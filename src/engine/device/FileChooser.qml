import QtQuick
import QtQuick.Dialogs
import Quorlin.Engine

// The desktop's open-file dialog, open for as long as this object exists.
ScreenCanvas {
    id: root

    property string title
    property string filter
    property url chosen

    signal closed

    Item {
        Component.onCompleted: dialog.open()

        FileDialog {
            id: dialog

            title: root.title
            nameFilters: [root.filter]
            onAccepted: {
                root.chosen = selectedFile;
                root.closed();
            }
            onRejected: root.closed()
        }
    }
}
