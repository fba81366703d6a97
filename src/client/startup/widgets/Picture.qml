import QtQuick
import Quorlin

// An icon, an image file, pixels from C++, or (with none of those) a plain shape.
Item {
    id: root

    // "icon:" and a glyph's name, or the address of an image.
    property string sprite
    property var image
    property bool keepAspect: true
    // Of the icon or the shape.
    property color color: Theme.text
    property real radius: 0
    // How much of the shape's width is drawn.
    property real fill: 1

    readonly property bool isIcon: sprite.startsWith("icon:")

    implicitWidth: 24
    implicitHeight: 24

    Rectangle {
        visible: pixels.empty && !root.sprite
        width: root.width * root.fill
        height: root.height
        radius: root.radius
        color: root.color
    }

    Icon {
        visible: pixels.empty && root.isIcon
        anchors.centerIn: parent
        name: root.isIcon ? root.sprite.slice(5) : ""
        size: Math.min(root.width, root.height)
        color: root.color
    }

    Image {
        visible: pixels.empty
        anchors.fill: parent
        source: root.isIcon ? "" : root.sprite
        sourceSize.height: root.sprite.endsWith(".svg") ? 2 * root.height : 0
        fillMode: root.keepAspect ? Image.PreserveAspectFit : Image.Stretch
        mipmap: true
    }

    ImageItem {
        id: pixels

        anchors.fill: parent
        image: root.image
        keepAspect: root.keepAspect
    }
}
