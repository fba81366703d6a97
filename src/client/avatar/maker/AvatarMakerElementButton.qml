import QtQuick
import Quorlin

// A wearable to choose in the avatar maker: its icon, framed in the colour that says whether it is worn.
AvatarMakerTile {
    id: tile

    GameObject.tag: "AvatarMakerContent"

    AvatarElementUIClass {
        elementButton: tile
        iconImage: tile.picture
    }
}
