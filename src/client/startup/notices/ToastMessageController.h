#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A short message that fades in, stays, fades out and destroys itself.
class ToastMessageController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, toastMessageText)
    SCENE_OBJECT(Widget, canvasGroup)
    /// Seconds left before the fade-out, counted from the toast's creation.
    SCENE_VALUE(float, destroyTime)

public:
    /// Shows a toast above the current scene's interface.
    static void Show(const QString& message, float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    Routine openToast(Widget group, float startPos, float endPos, float time);
    Routine destroyToast(Widget group, float startPos, float endPos, float time);

    bool isDestroyStart = false;
};
