#pragma once

#include "engine/scene/Component.h"

/// Shows the application's version on the label it sits on, as the start scene announces it.
class GetVersionInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetAppVersion(const QString& version);

private:
    void OnEnable() override;
    void OnDisable() override;

    QMetaObject::Connection subscription;
};
