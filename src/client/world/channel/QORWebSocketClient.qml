import QtQuick3D
import Quorlin

// The backend channel's object. The first one made is kept across scenes; a later copy removes itself.
Node {
    objectName: "QORWebSocketClient"

    WebSocketClient {
    }
}
