/*
 * Passes the board's button clicks on to GameManager, and runs the two menus, the trash dialog and
 * the capture buttons. Pointer handlers write static flags of GameManager, so they hold for the
 * whole client and not for one instance. Stroke events from the room take another path: their
 * names are looked up in GameManager's stroke map, and the object found is destroyed, hidden or
 * shown.
 */
#include "client/content/whiteboard/UIEvents.h"

#include "client/content/whiteboard/CameraZoom.h"
#include "client/content/whiteboard/ConfirmDialog.h"
#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/Tool.h"
#include "client/content/whiteboard/ToolHoverScript.h"
#include "client/content/whiteboard/WebPrint.h"
#include "engine/core/Log.h"

void UIEvents::ToolClickEvent(Tool* tool)
{
    gameManager->SelectTool(tool);
}

void UIEvents::ToolContentClickEvent(ToolContent* content)
{
    gameManager->SelectToolContent(content);
}

void UIEvents::ThicknessSizeEvent(ThicknessSize* thickness)
{
    gameManager->SelectThickness(thickness);
}

void UIEvents::NextButtonClickEvent()
{
    gameManager->NextShape();
}

void UIEvents::PreviousButtonClickEvent()
{
    gameManager->PreviousShape();
}

void UIEvents::EnableGameManager()
{
    GameManager::interactable = true;
}

void UIEvents::DisableGameManager()
{
    // While a press that began on the draw area is held, the request is ignored, so a stroke that
    // passes over a control does not switch input off.
    if (!GameManager::clickDownOnDrawArea)
        GameManager::interactable = false;
}

void UIEvents::OnPointerEnterDrawArea()
{
    GameManager::pointerInDrawArea = true;
}

void UIEvents::OnPointerExitDrawArea()
{
    GameManager::pointerInDrawArea = false;
}

void UIEvents::OnDrawAreaClickDown()
{
    GameManager::clickDownOnDrawArea = true;
}

void UIEvents::OnDrawAreaClickUp()
{
    GameManager::clickDownOnDrawArea = false;
}

void UIEvents::UndoClickEvent()
{
    gameManager->Undo();
}

void UIEvents::RedoClickEvent()
{
    gameManager->Redo();
}

void UIEvents::ShowTrashConfirmDialog()
{
    // Follows the same rule as DisableGameManager; TrashConfirmDialogEvent switches input on
    // again.
    if (!GameManager::clickDownOnDrawArea)
        GameManager::interactable = false;
    if (trashDialog)
        trashDialog->Show();
}

void UIEvents::TrashConfirmDialogEvent(QObject* button)
{
    // The buttons are told apart by object name, so those names must match the interface. A null
    // or unknown button trashes nothing but still closes the dialog.
    const QString name = button ? button->objectName() : QString();
    if (name == "YesButton") {
        Log::Info("Trash Confirm Dialog : Yes button clicked");
        gameManager->Trash();
    } else if (name == "NoButton") {
        Log::Info("Trash Confirm Dialog : No button clicked");
    }
    if (trashDialog)
        trashDialog->Hide();
    GameManager::interactable = true;
}

void UIEvents::selectThick(int index)
{
    for (int i = 0; i < int(subGroup1Elements.size()); ++i) {
        const Widget& entry = subGroup1Elements[size_t(i)];
        // With four entries, index 2 gives alphas 0.4, 0.4, 1 and 0.4. An index outside the list
        // dims them all.
        const float alpha = i == index ? 1.0f : kUnchosenAlpha;
        if (!entry)
            continue;
        // A button with a hover script gets its alpha through it, so that the value is remembered
        // when the pointer leaves and a hovered icon stays opaque.
        if (const Ref<ToolHoverScript> hover = entry.Get<ToolHoverScript>())
            hover->SetCurrentAlpha(alpha);
        else
            entry.SetAlpha(alpha);
    }
    // The entries and the picture names are separate lists and may differ in length, so the index
    // is checked again here.
    if (thickSelection && index >= 0 && index < thicknessList.size())
        thickSelection.SetSprite(thicknessList[index]);
    toggleSubGroup1(false);
}

void UIEvents::toggleSubGroup1(bool open)
{
    // The flag is kept even when the menu objects are absent, because flipSubGroup1 reads it to
    // choose the next state.
    isSubGroupEnabled = open;
    if (subGroup1)
        subGroup1.SetActive(open);
    if (subGroup1BG)
        subGroup1BG.SetActive(open);
}

void UIEvents::toggleSubGroup2(bool open)
{
    isSubGroup2Enabled = open;
    if (subGroup2)
        subGroup2.SetActive(open);
}

void UIEvents::ResetZoom()
{
    CameraZoom::ResetZoom();
}

void UIEvents::ShareWpEvent()
{
    // The capture component is looked up at each click; when there is none, the click does
    // nothing.
    if (const Ref<WebPrint> print = FindComponent<WebPrint>())
        print->PrintScreen();
}

void UIEvents::DownloadPNGEvent()
{
    if (const Ref<WebPrint> print = FindComponent<WebPrint>())
        print->PrintScreen_PNG();
}

void UIEvents::CopyClipboardLinkEvent()
{
    if (const Ref<WebPrint> print = FindComponent<WebPrint>())
        print->PrintScreen_ClipBoard();
}

void UIEvents::OnRoomEvent(int code, const Value& content, int)
{
    if (code != DestroyStrokes && code != HideStroke && code != ShowStroke)
        return;
    Log::Info(QString("Stroke event %1: %2").arg(code).arg(content.Describe()));
    const ValueList* list = content.As<ValueList>();
    if (!list || list->empty())
        return;
    // Gives an empty object when the value is not text or names no known stroke. Both uses below
    // test for that, so an event about an unknown stroke is passed over.
    const auto stroke = [this](const Value& name) -> GameObject {
        const std::optional<QString> text = name.Text();
        if (!text)
            return {};
        const auto found = gameManager->PhotonLinesListGLOBAL.find(*text);
        return found != gameManager->PhotonLinesListGLOBAL.end() ? found->second : GameObject();
    };
    if (code == DestroyStrokes) {
        // A destroy event carries a table as its first element. The stroke names are the table's
        // values; its keys are not used.
        const ValueMap* table = list->front().As<ValueMap>();
        if (!table)
            return;
        for (const auto& [key, name] : *table)
            if (const GameObject found = stroke(name))
                found.Destroy();
        return;
    }
    // Hide and show carry the stroke's name directly as the first element, and further elements
    // are ignored. Code 10 makes the stroke active and code 9 inactive.
    if (const GameObject found = stroke(list->front()))
        found.SetActive(code == ShowStroke);
}
