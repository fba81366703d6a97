#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The administrators' panel of connection figures: round trip, lost messages, the room's rates, who is here and
/// which interest group the visitor is in, refreshed once a second whatever the frame rate. Holding O and pressing F
/// shows or hides the frame-rate meter.
class NetworkMonitor : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, pingText)
    SCENE_OBJECT(Label, packetLossText)
    SCENE_OBJECT(Label, sendRateText)
    // QML names its properties in lower case only.
    Q_PROPERTY(QObject* serializationRateText MEMBER SerializationRateText REQUIRED)
    SCENE_OBJECT(Label, personCountText)
    SCENE_OBJECT(Label, interestGroupText)
    SCENE_OBJECT(Label, sceneNameText)
    /// The frame-rate meter, which shows the frames drawn in the last second.
    SCENE_OBJECT(Label, fpsMeter)

public:
    static constexpr float kRefreshSeconds = 1;

    Label SerializationRateText;

    float timer = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void Refresh();
    int frames = 0;
};
