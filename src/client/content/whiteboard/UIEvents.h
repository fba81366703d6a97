/*
 * Declares the slots that the board's interface calls, together with the menu state and the event
 * codes they work with. The toggle methods set a menu to a given state, and the flip methods
 * derive the opposite from the stored flag. A press on the draw area must be reported down and
 * then up, because DisableGameManager has no effect in between.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class ConfirmDialog;
class GameManager;
class Tool;
class ToolContent;
class ThicknessSize;
// The classes above are only declared, while the code moc generates for the invokable methods
// needs the full types of their pointer parameters.
Q_MOC_INCLUDE("client/content/whiteboard/ConfirmDialog.h")
Q_MOC_INCLUDE("client/content/whiteboard/GameManager.h")
Q_MOC_INCLUDE("client/content/whiteboard/Tool.h")

/// The handlers of the board's controls, and the room events that act on strokes: 8 destroys the strokes named in
/// its table, 9 hides one stroke and 10 shows it again. This client obeys those events and never sends them.
class UIEvents : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GameManager, gameManager)
    SCENE_OPTIONAL_REF(ConfirmDialog, trashDialog)
    // The thickness menu and the second menu
    SCENE_OPTIONAL_OBJECT(GameObject, subGroup1)
    SCENE_OPTIONAL_OBJECT(GameObject, subGroup1BG)
    SCENE_LIST(Widget, subGroup1Elements)
    SCENE_OPTIONAL_OBJECT(Picture, thickSelection)
    SCENE_VALUE(QStringList, thicknessList)
    SCENE_OPTIONAL_OBJECT(GameObject, subGroup2)

public:
    // These numbers are compared with the codes that arrive from the room, so they must stay equal
    // to what the senders use.
    enum EventCode { DestroyStrokes = 8, HideStroke = 9, ShowStroke = 10 };
    // Alpha of the thickness entries that are not chosen; the chosen one gets 1.
    static constexpr float kUnchosenAlpha = 0.4f;

    // Both menus count as closed at first, so the first flip opens them.
    SCENE_STATE(bool, isSubGroupEnabled, false)
    SCENE_STATE(bool, isSubGroup2Enabled, false)

public:
    Q_INVOKABLE void ToolClickEvent(Tool* tool);
    Q_INVOKABLE void ToolContentClickEvent(ToolContent* content);
    Q_INVOKABLE void ThicknessSizeEvent(ThicknessSize* thickness);
    Q_INVOKABLE void NextButtonClickEvent();
    Q_INVOKABLE void PreviousButtonClickEvent();
    Q_INVOKABLE void EnableGameManager();
    Q_INVOKABLE void DisableGameManager();
    Q_INVOKABLE void OnPointerEnterDrawArea();
    Q_INVOKABLE void OnPointerExitDrawArea();
    Q_INVOKABLE void OnDrawAreaClickDown();
    Q_INVOKABLE void OnDrawAreaClickUp();
    // Both cursor calls are accepted and have no effect.
    Q_INVOKABLE void ChangeCursorToArrow() { }
    Q_INVOKABLE void ChangeCursorToCurrentSprite() { }

    Q_INVOKABLE void UndoClickEvent();
    Q_INVOKABLE void RedoClickEvent();
    Q_INVOKABLE void ShowTrashConfirmDialog();
    Q_INVOKABLE void TrashConfirmDialogEvent(QObject* button);

    // The index counts in both the menu entries and the thickness pictures, so the two lists must
    // keep the same order.
    Q_INVOKABLE void selectThick(int index);
    Q_INVOKABLE void toggleSubGroup1(bool open);
    Q_INVOKABLE void flipSubGroup1() { toggleSubGroup1(!isSubGroupEnabled); }
    Q_INVOKABLE void toggleSubGroup2(bool open);
    Q_INVOKABLE void flipSubGroup2() { toggleSubGroup2(!isSubGroup2Enabled); }

    Q_INVOKABLE void ResetZoom();
    Q_INVOKABLE void ShareWpEvent();
    Q_INVOKABLE void DownloadPNGEvent();
    Q_INVOKABLE void CopyClipboardLinkEvent();

    // Events with other codes are ignored, and the sender is not looked at.
    void OnRoomEvent(int code, const Value& content, int sender) override;
};
