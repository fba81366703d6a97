#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The notes side panel: the visitor's personal note, which a click on a note board pins there. The note is kept
/// under the preference "playerNote" as it is typed, so that it is there on the next visit.
class NotePanelController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(InputField, inputNote)

public:
    static constexpr auto kPlayerNote = "playerNote";

private:
    void OnStart() override;
};
