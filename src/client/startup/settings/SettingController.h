#pragma once

#include "engine/input/PointerComponent.h"
#include "engine/ui/Widgets.h"

#include <QColor>
#include <QFont>

class SettingPanel_Description;
class SettingTitle;
class SettingPanelBase;

/// The description box of the settings menu: what the control under the pointer is for.
class SettingPanel_Description : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, title)
    SCENE_OBJECT(Label, content)

public:
    Q_INVOKABLE void UpdateDescription(const QString& titleString, const QString& contentString);
};

/// A tab heading, drawn in one font and colour while its tab is shown and in another otherwise.
class SettingTitle : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, buttonText)
    SCENE_VALUE(QFont, selectedFont)
    SCENE_VALUE(QFont, unSelectedFont)
    SCENE_VALUE(QColor, selectedColor)
    SCENE_VALUE(QColor, unSelectedColor)

public:
    Q_INVOKABLE void SetSelected();
    Q_INVOKABLE void SetUnselected();

private:
    void Show(const QFont& font, const QColor& color);
};

/// The settings menu: four tabs, of which one shows at a time, and the apply and default actions, which act on
/// every tab at once. Each time the menu is shown it reloads every tab from the current values and opens the
/// controls tab, so that edits never applied are dropped.
class SettingController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SettingPanel_Description, description)
    /// One panel object per tab in `PanelState` order, each carrying a `SettingPanelBase`.
    SCENE_LIST(GameObject, panelList)
    SCENE_LIST(Ref<SettingTitle>, titleList)

public:
    enum PanelState { Controls = 0, KeyBindings = 1, Audio = 2, Graphics = 3 };
    Q_ENUM(PanelState)
    static constexpr int kPanelCount = Graphics + 1;

    SCENE_STATE(PanelState, panelState, Controls)

    Q_INVOKABLE void Initialzie();
    Q_INVOKABLE void ChangePanelState(int newPanelState);
    Q_INVOKABLE void ApplyChanges();
    Q_INVOKABLE void SetDefault();
    Q_INVOKABLE void UpdateDescription(const QString& title, const QString& content);

private:
    void OnEnable() override { Initialzie(); }
    /// The panel component of a tab; throws when the scene left the tab without one.
    SettingPanelBase& PanelOf(int tab) const;
    void CheckTab(int tab) const;
};

/// Lights a described control while the pointer is over it and shows its description in the menu around it.
class SettingElementHovering : public PointerComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The highlight, hidden until the pointer comes.
    SCENE_OBJECT(Widget, highlight)
    SCENE_VALUE(QString, description_title, "Guess what is this.")
    SCENE_VALUE(QString, description_content, "Do you really need a description for this?")

public:
    Q_INVOKABLE void OnEnter();
    Q_INVOKABLE void OnExit();

private:
    void OnEnable() override;
    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerExit(const PointerEvent&) override { OnExit(); }
};
