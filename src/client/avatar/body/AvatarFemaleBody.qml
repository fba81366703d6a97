import QtQuick3D
import Quorlin.Avatar

// The female base body that custom avatars are built on.
Node {
    objectName: "Avatar_Female"

    AvatarBodySettings {
        gender: 2
    }
}
