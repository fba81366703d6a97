import QtQuick
import Quorlin

// A head shape to choose in the avatar maker: the face with that shape, framed in the colour that says whether it
// is chosen.
AvatarMakerTile {
    id: tile

    GameObject.tag: "AvatarMakerContentHead"

    AvatarElementHeadUIClass {
        elementButton: tile
        iconImage: tile.picture
    }
}
