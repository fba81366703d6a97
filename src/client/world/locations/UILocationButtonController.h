#pragma once

#include "engine/input/PointerComponent.h"
#include "engine/ui/Widgets.h"

/// The location list: one button for each area of the world but the one the visitor is in, named in the interface
/// language, with the area's description as its tooltip. A click travels there, as a gate does: within the area's
/// person limit, and never for a guest of a dynamic room.
class UILocationButtonController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, buttonTemplate, "PFB_UI_LocationButton")
    SCENE_OBJECT(GameObject, panelZoneButtonsParent)
    SCENE_OPTIONAL_OBJECT(GameObject, areaDescriptionObject)
    SCENE_OPTIONAL_OBJECT(Label, tooltipText)
    /// The popup "PFB_Panel_Popup_GuestWarning", told to a guest of a dynamic room, who may not leave it.
    SCENE_OPTIONAL_OBJECT(GameObject, guestWarningPanel)

public:
    /// Tells a guest that the room cannot be left.
    void ShowExitWarning();

    /// The buttons made, in list order.
    std::vector<GameObject> buttons;

    /// The travel rule of a location button.
    void Travel(const QString& roomID);

protected:
    void OnStart() override;
};

/// Shows an area's description in a tooltip while the pointer is over its button.
class UI_AreaTooltip : public PointerComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    GameObject tooltip;
    Label tooltipText;
    QString areaDesc;

    void SetAreaDescription(const QString& text) { areaDesc = text; }
    void SetTooltip(GameObject object, Label label)
    {
        tooltip = object;
        tooltipText = label;
    }

protected:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};
