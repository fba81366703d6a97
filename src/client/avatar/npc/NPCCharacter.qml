import QtQuick3D
import Quorlin

// A non-player character: its controller and the builder of its avatar, which stands under it once built.
Node {
    objectName: "NPC"

    NPCPlayerController {
        loadAvatar: builder
    }

    LoadAvatarNPC {
        id: builder
    }
}
