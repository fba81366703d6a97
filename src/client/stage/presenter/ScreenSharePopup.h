#pragma once

#include "engine/scene/Component.h"

/// The popup that asks a presenter whose screen is being captured whether to show it to the audience. It sits under
/// the presenter's player object, whose stage it tells.
class ScreenSharePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Puts the screen on air, and closes the popup.
    Q_INVOKABLE void EnableScreenShare();
    /// Ends the share, and closes the popup.
    Q_INVOKABLE void CancelScreenShare();
};
