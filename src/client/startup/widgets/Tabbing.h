#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Keyboard order for a form: Tab moves to the next of `inputs`, Shift+Tab to the previous, both wrapping round;
/// Return presses `loginButton` wherever the focus is. A form of fewer than two fields ignores Tab. `inputIndex`
/// follows only Tab, not the pointer.
class Tabbing : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_LIST(Widget, inputs)
    SCENE_OBJECT(Button, loginButton)

public:
    int inputIndex = 0;

    /// The index Tab moves to from `index` among `count` fields, backwards with Shift.
    static int Next(int index, int count, bool backwards);

private:
    void OnFrame() override;
};
