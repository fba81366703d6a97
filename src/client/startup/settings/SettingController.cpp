/*
 * Runs the settings menu over two parallel lists, panels and titles, in which the same index means
 * the same tab. Showing the menu loads the panels and then opens the controls tab; applying and
 * resetting are passed on to each panel in turn. A hovered element finds the controller among its
 * parents and sends it the text for the description box.
 */
#include "client/startup/settings/SettingController.h"

#include "client/startup/settings/SettingPanelBase.h"

#include <QQuickItem>

#include <stdexcept>

void SettingPanel_Description::UpdateDescription(const QString& titleString, const QString& contentString)
{
    title.SetText(titleString);
    content.SetText(contentString);
}

void SettingTitle::SetSelected()
{
    Show(selectedFont, selectedColor);
}

void SettingTitle::SetUnselected()
{
    Show(unSelectedFont, unSelectedColor);
}

void SettingTitle::Show(const QFont& font, const QColor& color)
{
    buttonText.Item().setProperty("font", font);
    buttonText.SetColor(color);
}

void SettingController::Initialzie()
{
    for (int tab = 0; tab < int(panelList.size()); ++tab) {
        PanelOf(tab).LoadSettings();
        panelList[tab].SetActive(false);
    }
    for (const Ref<SettingTitle>& title : titleList)
        title->SetUnselected();
    // Set directly first, so that the switch below starts from the controls tab, whichever tab was
    // open before.
    panelState = Controls;
    ChangePanelState(Controls);
}

void SettingController::ChangePanelState(int newPanelState)
{
    // Both indexes are checked before anything changes, so a bad tab number throws while the old
    // tab is still shown.
    CheckTab(newPanelState);
    CheckTab(panelState);
    // The old tab goes off before the new one comes on; in the reverse order, choosing the tab
    // that is already open would end with it hidden.
    titleList[*panelState]->SetUnselected();
    panelList[*panelState].SetActive(false);
    panelState = PanelState(newPanelState);
    titleList[*panelState]->SetSelected();
    panelList[*panelState].SetActive(true);
}

void SettingController::ApplyChanges()
{
    for (int tab = 0; tab < int(panelList.size()); ++tab)
        PanelOf(tab).ApplyChanges();
}

void SettingController::SetDefault()
{
    for (int tab = 0; tab < int(panelList.size()); ++tab)
        PanelOf(tab).SetDefault();
}

void SettingController::UpdateDescription(const QString& title, const QString& content)
{
    description->UpdateDescription(title, content);
}

SettingPanelBase& SettingController::PanelOf(int tab) const
{
    CheckTab(tab);
    const Ref<SettingPanelBase> panel = panelList[tab].Get<SettingPanelBase>();
    if (!panel)
        throw std::runtime_error(QString("the settings tab %1 has no panel component").arg(tab).toStdString());
    return *panel;
}

void SettingController::CheckTab(int tab) const
{
    if (tab < 0 || tab >= kPanelCount || tab >= int(panelList.size()) || tab >= int(titleList.size()))
        throw std::out_of_range(QString("no settings tab %1").arg(tab).toStdString());
}

void SettingElementHovering::OnEnable()
{
    highlight.SetAlpha(0);
}

void SettingElementHovering::OnEnter()
{
    highlight.SetAlpha(1);
    // An element outside a settings menu still lights up, but has nowhere to show its text.
    if (const Ref<SettingController> menu = Object().GetInParent<SettingController>())
        menu->UpdateDescription(description_title, description_content);
}

void SettingElementHovering::OnExit()
{
    highlight.SetAlpha(0);
}
