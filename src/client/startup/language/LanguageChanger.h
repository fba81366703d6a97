#pragma once

#include "client/startup/language/LanguageDB.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The start scene's choice of language. A change is stored and takes effect by reloading the start scene.
class LanguageChanger : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Toggle, trToggle)
    SCENE_OBJECT(Toggle, enToggle)

public:
    /// Each does nothing unless its toggle is on.
    Q_INVOKABLE void ChangeToTurkish();
    Q_INVOKABLE void ChangeToEnglish();

private:
    void OnStart() override;
    Toggle ToggleOf(AppLanguageTypes language) const;
    void ChangeTo(AppLanguageTypes language);

    bool firstInit = false;
};
