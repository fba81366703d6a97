#pragma once

#include "engine/scene/Component.h"

/// Takes the world's three interface colours from the companion for the start scene. While it asks, the objects
/// of its reveal list are hidden, so that nobody sees the screen change colour; they come back whatever the answer.
class QORCompanionUISettingsClient : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(GameObject, revealList)

public:
    QString companionServiceURL;
    QString worldName;

    /// Hides the reveal list and asks for the colours. Nothing with the companion off.
    void UIOperationsProcess();
    Routine getUISettingsData(QString world);

private:
    void OnCreate() override;
    Routine AskForTheWorld();
    void Reveal();
};
