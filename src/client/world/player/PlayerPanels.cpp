#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/holograms/HologramManager.h"
#include "client/world/notes/NoteInputManager.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/social/PlayerListScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "net/rooms/NetworkView.h"

#include <QDir>
#include <QStandardPaths>

// The hub's side panels, the note boards' click handler, the conference's holograms and the showcase's buy button.

namespace {

const QString kHologramManager = "HologramManager";
const QString kPlayerNote = "playerNote";
constexpr int kConferenceScene = int(SceneSettings::SCENES::CONFERENCE);

bool Shown(const GameObject& object)
{
    return object && object.ActiveSelf();
}

void Show(const GameObject& object, bool shown)
{
    if (object && object.ActiveSelf() != shown)
        object.SetActive(shown);
}

} // namespace

// Side panels

bool PlayerManager::UserListShown() const
{
    return userPlayerListPanelGroup && userPlayerListPanelGroup.Interactable();
}

void PlayerManager::ShowUserList(bool shown)
{
    if (!userPlayerListPanelGroup)
        return;
    userPlayerListPanelGroup.SetInteractable(shown);
    userPlayerListPanelGroup.SetAlpha(shown ? 1 : 0);
}

void PlayerManager::ZoneButtonsOnOff()
{
    if (Shown(zoneButtonsPanel)) {
        Show(zoneButtonsPanel, false);
        return;
    }
    Show(zoneButtonsPanel, true);
    ShowUserList(false);
    Show(notesPanel, false);
    Show(tutorialTopLeftPanel, false);
}

void PlayerManager::NotesPanelOnOff()
{
    if (Shown(notesPanel)) {
        Show(notesPanel, false);
        return;
    }
    Show(notesPanel, true);
    Show(zoneButtonsPanel, false);
    ShowUserList(false);
    Show(tutorialTopLeftPanel, false);
}

void PlayerManager::TutorialTopLeftPanelEvemt()
{
    if (Shown(tutorialTopLeftPanel)) {
        Show(tutorialTopLeftPanel, false);
        return;
    }
    Show(tutorialTopLeftPanel, true);
    Show(zoneButtonsPanel, false);
    ShowUserList(false);
    Show(notesPanel, false);
}

void PlayerManager::UserListOnOff()
{
    if (UserListShown()) {
        ShowUserList(false);
        return;
    }
    ShowUserList(true);
    Show(notesPanel, false);
    Show(zoneButtonsPanel, false);
    Show(tutorialTopLeftPanel, false);
    if (playerListScript)
        playerListScript->checkPlayers();
}

void PlayerManager::TutorialOpenButEvent()
{
    Show(tutorialCanvas, true);
}

void PlayerManager::TutorialCloseButEvent()
{
    Show(tutorialCanvas, false);
}

void PlayerManager::AdminPanelBtnEvent()
{
    if (panelAdmin)
        panelAdmin.SetActive(!panelAdmin.ActiveSelf());
}

// Notes

void PlayerManager::StartPanels()
{
    // Without a moderation panel on the template its switch would do nothing, so it stays hidden.
    if (adminPanelBtn && !panelAdmin)
        adminPanelBtn.SetActive(false);
    AddNoteInput();
}

void PlayerManager::AddNoteInput()
{
    // The note is kept as it is typed, so that it is there on the next visit whatever ends this one.
    if (noteInputText) {
        noteInputText.SetText(Preferences::GetString(kPlayerNote));
        noteInputText.OnChange(this, [](const QString& text) { Preferences::SetString(kPlayerNote, text); });
    }
    if (!sceneSettings || !sceneSettings->isNoteSystemEnabled)
        return;
    noteInputManager = Object().GetOrAdd<NoteInputManager>();
    noteInputManager->playerManager = this;
    noteInputManager->thirdPersonController = personControllerScript;
    if (personControllerScript)
        noteInputManager->zoomCamera = personControllerScript->zoomCamera;
    noteInputManager->inputNote = noteInputText;
}

// The showcase

void PlayerManager::ShowBuyButton()
{
    if (!sceneSettings || !sceneSettings->isShowcaseSystemEnabled || !uiActions || !uiActions->goNftBuy)
        return;
    if (uiActions->goNftBuy.ActiveSelf() != inNftArea)
        uiActions->goNftBuy.SetActive(inNftArea);
}

// Development aids

QString PlayerManager::TakePictureEditor()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = folder + QString("/editorpic%1.png").arg(Random::Range(0, kSelfieNumberLimit));
    if (!QDir().mkpath(folder) || !Screen::Capture().save(path, "PNG")) {
        Log::Warning("The picture could not be written to " + path);
        return {};
    }
    return path;
}

Routine PlayerManager::CaptureAndDownload(GameObject cam, QString name)
{
    // The camera is shown for one frame, so that the window draws what it sees.
    const bool wasShown = cam && cam.ActiveSelf();
    if (cam)
        cam.SetActive(true);
    co_await NextFrame();
    const QImage shot = Screen::Capture().convertToFormat(QImage::Format_RGB888);
    if (cam)
        cam.SetActive(wasShown);
    if (previewImage && !shot.isNull()) {
        previewImage.SetImage(shot);
        previewImage.SetActive(true);
    }
    // The gallery keeps it in the form its name gives, a JPEG for ".jpg".
    const QString file = name.endsWith(".jpg", Qt::CaseInsensitive) ? name : name + ".jpg";
    if (shot.isNull() || Device::Current().SaveToGallery(shot, file).isEmpty())
        Log::Warning("The picture " + name + " could not be kept");
}

// Holograms

void PlayerManager::ShowHologram(bool right, bool open)
{
    // Only the conference has them, and only staff who run the stage may switch them for others; the moderator's
    // own panel calls these directly, outside any remote call.
    if (!sceneSettings || int(sceneSettings->scene) != kConferenceScene)
        return;
    if (NetworkView::Sender() && !SenderMay(RoleControl::Stage))
        return;
    const GameObject manager = GameObject::Find(kHologramManager, Inactive::Include);
    if (!manager) {
        Log::Warning("The scene has no \"" + kHologramManager + "\" to show its holograms");
        return;
    }
    const Ref<HologramManager> holograms = manager.Get<HologramManager>();
    if (!holograms)
        return;
    Show(right ? holograms->zelbo_Holo : holograms->nubor_Holo, open);
}

void PlayerManager::RightHoloAction(bool open)
{
    ShowHologram(true, open);
}

void PlayerManager::LeftHoloAction(bool open)
{
    ShowHologram(false, open);
}
