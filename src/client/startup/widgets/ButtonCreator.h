#pragma once

#include "engine/ui/Widgets.h"

/// Makes the icon buttons of the in-world toolbars.
struct ButtonCreator {
    static constexpr auto kQuickActionTemplate = "UI/PFB_UI_Button_Square_QuickActions_Icon";

    /// A copy of `buttonTemplate`, whose root is a `Button` with a `Tooltip`, named `goSceneName` and with the tooltip
    /// `goName`. It belongs to the caller.
    static Button CreateButton(GameObject parentObject, const QString& goSceneName, const QString& sprite,
                               const QString& goName, const QString& buttonTemplate = kQuickActionTemplate);
};
