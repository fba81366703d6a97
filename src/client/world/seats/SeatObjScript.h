#pragma once

#include "engine/scene/Component.h"

/// A place where an avatar can sit: a seat in a row, a chair, a bench or a drawing chair. It sits on the seat's
/// trigger object and keeps track of the player objects standing in the trigger and of the one seated on it. The
/// local player's hub does the sitting and marks the seat taken or free; the seat checks its own view every two
/// seconds against the replicated seated flag of the players inside, since players stand up, walk off or drop out
/// without telling it.
///
/// Only the seated player frees a seat by leaving its trigger: a passer-by walking out of an occupied seat's trigger
/// leaves it taken.
class SeatObjScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The avatar's boolean animation parameter of this seat's pose.
    SCENE_VALUE(QString, SeatAnim, "Sit")
    SCENE_VALUE(int, interestGroup, 0)
    /// Where and from which template the hub makes the marker that shows a free seat in reach.
    SCENE_OPTIONAL_OBJECT(GameObject, hoverObjectParent)
    SCENE_VALUE(QString, hoverObjectReference)
    /// The same for the bench marker.
    SCENE_VALUE(QString, bankObjectReference)
    SCENE_OPTIONAL_OBJECT(GameObject, bankObjectParent)
    /// A chair: sitting here offers no presentation buttons.
    SCENE_VALUE(bool, isChair, false)
    SCENE_VALUE(bool, isDrawingChair, false)
    SCENE_VALUE(bool, isBank, false)

public:
    /// How often the seat checks who sits on it.
    static constexpr float kRecheckSeconds = 2.0f;

    /// The markers the hub made, or null.
    GameObject bankObject;
    GameObject hoverObject;
    /// The player object seated here, or null.
    GameObject sittingPlayer;
    /// A non-player character seated here, or null; it keeps the seat taken, as nobody's hub speaks for it.
    GameObject sittingCharacter;
    /// The player objects inside the trigger, in order of entry; an object that entered twice is listed twice.
    std::vector<GameObject> collidePlayerList;
    float timer = 0;
    bool isFull = false;

    /// Whether `object` is a player object, local or remote, by its layer.
    static bool IsPlayer(GameObject object);
    /// Whether `object` is a seat's trigger, by its layer.
    static bool IsSeatTrigger(GameObject object);

    /// Checks at once who sits here, as the two-second check does.
    void Recheck();

protected:
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;
    void OnFrame() override;

private:
    void DropGone();
    void Free();
    /// Whether the hub of `player` says it is seated.
    static bool Seated(GameObject player);
};
