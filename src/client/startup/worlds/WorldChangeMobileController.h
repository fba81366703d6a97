#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The phone's choice of a world by its name. Every way out goes back to the start scene, which enters the choice.
class WorldChangeMobileController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(InputField, worldNameInput)
    SCENE_OBJECT(Label, currentWordText)
    SCENE_VALUE(QString, defaultWorldName, "live")

public:
    /// Nothing happens while the input is empty; otherwise its text is kept exactly as typed.
    Q_INVOKABLE void ChangeWorldEvent();
    Q_INVOKABLE void RestoreDefaultWorld();
    Q_INVOKABLE void CancelButtonClicked();

    QString currentWorldName;

private:
    void OnStart() override;
};
