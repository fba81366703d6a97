#pragma once

#include "engine/scene/Component.h"

/// Gives up on a world entry that has not arrived in time: the start scene loads and shows its connection error.
/// It counts only while its object is active, and never starts again.
class ConnectionErrorTimer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float kPatienceSeconds = 180;

    float timer = 0;

private:
    void OnFrame() override;
};
