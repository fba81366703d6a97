#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class NetworkView;
Q_MOC_INCLUDE("net/rooms/NetworkView.h")

/// A note board of the scene, the same for everyone in the room. A visitor takes a free board by clicking it, which
/// pins their personal note to it under their name; clicking it again frees it. Whoever took the board last owns its
/// network view and alone writes its stream, so a late joiner sees the note that is pinned. When that visitor leaves,
/// the board keeps the note and its author, and the room's rules pick its next owner.
class NoteAreaController : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(NetworkView, thisPhotonView)
    /// The note pinned to the board.
    SCENE_OBJECT(Label, inputText)
    /// Its author's name, or "NoteArea" on a free board.
    SCENE_OBJECT(Label, playerName)

public:
    /// The author line of a free board.
    static constexpr auto kFreeAuthor = "NoteArea";
    /// The tag of the boards' click targets.
    static constexpr auto kTag = "NotePanel";

    bool ownerActive = false;

    /// What a click on the board by the local visitor does, with their note and name.
    enum class Click { Took, Freed, Ignored };
    Click Clicked(const QString& note, const QString& author);

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

private:
    void OnStart() override;
    void Show(const QString& note, const QString& author, bool taken);
};
