#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The notes side panel, which holds the visitor's personal note. The hub keeps the note between visits, and the
/// note boards read it when the visitor clicks one.
class NotePanelController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(InputField, inputNote)
};
