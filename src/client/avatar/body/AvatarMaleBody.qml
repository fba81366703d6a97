import QtQuick3D
import Quorlin.Avatar

// The male base body that custom avatars are built on.
Node {
    objectName: "Avatar_Male"

    AvatarBodySettings {
        gender: 1
    }
}
