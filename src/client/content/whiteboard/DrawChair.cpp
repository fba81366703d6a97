/*
 * Carries the sitter's board state to the tablet on the chair. Clients that do not own the view
 * read isDrawSystemEnabled from the stream, and the frame step compares it with drawTabletEnabled,
 * so that the tablet is switched on a change and not on each frame.
 */
#include "client/content/whiteboard/DrawChair.h"

#include "client/world/seats/SeatObjScript.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void DrawChair::OnCreate()
{
    drawTabletAnimator.SetActive(false);
}

void DrawChair::OnReadStream(StreamReader& stream)
{
    const Value& value = stream.Next();
    if (const bool* enabled = value.As<bool>())
        isDrawSystemEnabled = *enabled;
}

bool DrawChair::OwnedHere() const
{
    const NetworkView* view = View();
    return view && Network::Client().InRoom() && view->OwnerActor() == Network::Client().LocalActor();
}

void DrawChair::ShowTablet(bool shown)
{
    drawTabletEnabled = shown;
    drawTabletAnimator.SetActive(shown);
}

void DrawChair::OnFrame()
{
    if (seatObjScript->isFull) {
        if (isDrawSystemEnabled && !drawTabletEnabled && !OwnedHere())
            ShowTablet(true);
        else if (!isDrawSystemEnabled && drawTabletEnabled && !OwnedHere())
            ShowTablet(false);
        else if (drawTabletEnabled && OwnedHere())
            ShowTablet(false);
    } else if (drawTabletEnabled) {
        // An emptied seat drops the flag as well, so a leftover true does not raise the tablet for
        // the next sitter.
        ShowTablet(false);
        isDrawSystemEnabled = false;
    }
}
