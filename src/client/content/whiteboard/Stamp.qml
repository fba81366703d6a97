import QtQuick
import QtQuick3D
import Quorlin

// A stamp on the whiteboard, seen only by the visitor who placed it.
Node {
    StampMark {
    }
}
