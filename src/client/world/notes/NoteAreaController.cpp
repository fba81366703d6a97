#include "client/world/notes/NoteAreaController.h"

#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void NoteAreaController::OnStart()
{
    if (playerName.Text().isEmpty())
        playerName.SetText(kFreeAuthor);
}

void NoteAreaController::Show(const QString& note, const QString& author, bool taken)
{
    inputText.SetText(note);
    playerName.SetText(author);
    ownerActive = taken;
}

NoteAreaController::Click NoteAreaController::Clicked(const QString& note, const QString& author)
{
    if (!ownerActive) {
        // Taking the board makes this client the one that writes its stream from now on.
        const int me = Network::Client().LocalActor();
        if (thisPhotonView->OwnerActor() != me)
            thisPhotonView->RequestOwnership();
        Show(note, author, true);
        return Click::Took;
    }
    if (thisPhotonView->IsMine()) {
        // The board is free again but stays with this client until someone else takes it.
        Show({}, kFreeAuthor, false);
        return Click::Freed;
    }
    return Click::Ignored;
}

void NoteAreaController::OnWriteStream(StreamWriter& stream)
{
    stream.Send(inputText.Text());
    stream.Send(playerName.Text());
    stream.Send(ownerActive);
}

void NoteAreaController::OnReadStream(StreamReader& stream)
{
    const QString note = stream.ReceiveText();
    const QString author = stream.ReceiveText();
    const bool taken = stream.ReceiveBool();
    Show(note, author, taken);
}
