#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <functional>

/// The local player's passage through gates. A gate is a trigger whose object's name begins with "gate"; the current
/// area's "gateConnections" says where each leads. Passing one checks the target's person limit and travels there:
/// the session learns the target and the area left behind, the visit ends, and the start scene brings the user into
/// the target, at the gate that leads back. A gate to several areas (or none) opens an area choice instead, with a
/// button per area as its user count arrives. A gate with no entry leads to the main foyer. It sits beside the hub on
/// the local player's object, which the scene controller gives it when it spawns the player, and lives as long as
/// that object.
class GateTraveller : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The area-choice popup of a gate to several areas, and the template of one area's button in it.
    SCENE_VALUE(QString, popupAreaInstanceSelectorPrefab, "PFB_Popup_AreaInstanceSelector")
    SCENE_VALUE(QString, popupAreaButtonPrefab, "PFB_UI_AreaInstanceButton")

public:
    /// Gates are armed this long after the player appears, so that one who arrives inside a gate stays.
    static constexpr float kGateArmSeconds = 1.2f;
    static constexpr float kColliderTimerLimit = 1.5f;

    float colliderTimer = 0;
    /// An area choice is open; gates are ignored until it closes.
    bool instancePopupOn = false;

    /// Whether an object of this name is a gate.
    static bool IsGate(const QString& name);

    /// Travels through the gate of this name, as if the player had walked into it.
    void PassGate(const QString& gate);
    /// Travels to the main foyer, or to the initial area when the world has none; nothing when already there.
    void JoinMainFoyerWithControl();
    /// Travels to the area `roomID`, whose companion name is `sceneName`, leaving the area `oldRoomID`, through the
    /// hub's room change.
    void JoinRoom(const QString& roomID, const QString& sceneName, const QString& oldRoomID);
    /// Travels to `target` when its person limit lets the user in; an area missing from the world's list gives a
    /// message instead.
    /// Travels unless the area is full; a full area calls `whenFull`, or, without one, says so in a toast.
    void TravelWithinLimit(const QString& target, std::function<void()> whenFull = {});
    /// Adds a button for the area `roomID`, labelled `buttonName`, to an open area choice; returns it.
    GameObject CreatePopupAreaInstanceButton(GameObject instanceSelector, const QString& buttonName,
                                             const QString& roomID);

private:
    void OnFrame() override;
    void OnTriggerEnter(GameObject other) override;

    /// Opens the area choice of a gate whose entry lists `targets`.
    void OpenAreaChoice(const Json& targets);
    Routine AddAreaButton(GameObject popup, QString target);
    Routine CountThenTravel(QString target, int limit, std::function<void()> whenFull);
    void Travel(const QString& target);
};
