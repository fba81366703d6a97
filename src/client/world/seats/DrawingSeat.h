#pragma once

/// What a drawing tablet offers the hub of the player who sits at it. The tablet's controller implements it and puts
/// itself into `PlayerManager::drawManager` when its player sits down; standing up calls both, in this order.
class DrawingSeat {
public:
    virtual ~DrawingSeat() = default;

    /// Hides the drawing elements and the draw screen.
    virtual void HideDrawing() = 0;
    /// Gives the tablet's chair back to the room: its network view to the master client, its `isDrawSystemEnabled`
    /// cleared, and the chair forgotten. Nothing when no chair is held.
    virtual void ReleaseChair() = 0;
};
