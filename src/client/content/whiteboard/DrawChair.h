#pragma once

#include "net/rooms/NetworkBehaviour.h"

class SeatObjScript;
Q_MOC_INCLUDE("client/world/seats/SeatObjScript.h")

/// A drawing chair: beside its seat, it streams from its sitter whether the sitter's board is open, and shows the
/// tablet on the chair to everyone else while it is. The sitter sees the tablet in the avatar's hands instead.
class DrawChair : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SeatObjScript, seatObjScript)
    /// The tablet shown on the chair.
    SCENE_OBJECT(GameObject, drawTabletAnimator)

public:
    bool isDrawSystemEnabled = false;
    bool drawTabletEnabled = false;

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override { stream.Send(isDrawSystemEnabled); }
    void OnReadStream(StreamReader& stream) override;

    /// Whether this client owns the chair's view.
    bool OwnedHere() const;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void ShowTablet(bool shown);
};
