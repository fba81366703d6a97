#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The parts of the slide upload's bar: the percentage as "%42" and a shape whose fill shows the fraction. Its object
/// is shown while an upload runs, and its cancel button stops that upload.
class PdfLoadingBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, uploadPercentText)
    SCENE_OBJECT(Picture, loadingProgressBarImage)

public:
    /// Shows the bar at `percent`, from 0 to 100.
    void Show(int percent) const;
    void Hide() const;
    bool Showing() const;

    /// What the cancel button does; the uploader that shows the bar sets it.
    std::function<void()> cancel;
    Q_INVOKABLE void Cancel() const
    {
        if (cancel)
            cancel();
    }
};
