#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class GateTraveller;

/// One area offered by an area choice: a button that shows the area's name (and how many are in it) and, when
/// pressed, travels there within its person limit. It sits on the button's root; the gate that made it sets the
/// area and the traveller, and the button lives as long as its popup.
class UIAreaInstancePopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Button, buttonComponent)

public:
    /// The room id of the area.
    QString instanceID;
    /// Who travels when the button is pressed; null before the gate sets it.
    Ref<GateTraveller> traveller;

    void SetInstanceName(const QString& name);

private:
    void OnCreate() override;
};
