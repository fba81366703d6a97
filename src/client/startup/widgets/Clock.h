#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QTime>

/// Shows the device's local time on its label as hours and minutes, 24-hour, two digits each ("09:05").
class Clock : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static QString Text(const QTime& time);

protected:
    void OnCreate() override { clockText = Label(Object()); }

private:
    void OnFrame() override;
    Label clockText;
};
