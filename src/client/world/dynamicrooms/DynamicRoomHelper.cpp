/*
 * Checks a typed room name, posts it to the portal and turns the one-word answer into a popup
 * message. Typing keeps inputRoomName and isErrorExists current, and the create button relies on
 * both instead of reading the field again. On success control passes to the room panel found at
 * start.
 */
#include "client/world/dynamicrooms/DynamicRoomHelper.h"

#include "client/backend/APIManager.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/dynamicrooms/DynamicRoomManagerCP.h"
#include "client/world/dynamicrooms/DynamicRoomName.h"
#include "client/world/player/PlayerManager.h"
#include "net/http/Http.h"

namespace {

/// The worlds that offer members rooms of their own.
const QStringList kRoomWorlds = {"live", "pralvex"};

QString PortalURL()
{
    return ConfigObject::Shared().NearestAdresses().portalURL;
}

} // namespace

void DynamicRoomHelper::OnStart()
{
    // Only the local player's interface keeps its room panel; the others remove theirs as they start.
    if (const GameObject panel = GameObject::FindWithTag("DynamicRoomManagerCP", Inactive::Include))
        dynamicRoomManagerCP = panel.Get<DynamicRoomManagerCP>();
    // Fallback for when the tagged lookup gave no panel: the first one that belongs to the local
    // player is taken, and a panel already found is never replaced.
    for (const Ref<DynamicRoomManagerCP>& panel : FindComponents<DynamicRoomManagerCP>(Inactive::Include)) {
        if (!dynamicRoomManagerCP && panel->playerManager && panel->playerManager->IsLocal())
            dynamicRoomManagerCP = panel;
    }
    // sceneIndex is static and read here once, so the gate's choice has to be set before this
    // component starts.
    bottomBar.SetActive(sceneIndex != -1 && kRoomWorlds.contains(PlayerInfoClass::worldName));
}

void DynamicRoomHelper::roomNameValueChanged()
{
    inputRoomName = DynamicRoomName::Normalised(roomNameInputField.Text());
    isErrorExists = !DynamicRoomName::IsValid(inputRoomName);
    // Writing back only a differing text lets the handler settle: if setting the text raises the
    // change event again, the second pass finds nothing to alter.
    if (roomNameInputField.Text() != inputRoomName)
        roomNameInputField.SetText(inputRoomName);
}

void DynamicRoomHelper::createDynamicRoom()
{
    // The flag starts out true, so pressing the button before typing anything is refused without a
    // request.
    if (isErrorExists) {
        ShowResult(Localized("Geçersiz oda adı", "Invalid room name."));
        return;
    }
    StartRoutine(Create(inputRoomName, isPublicToggle.IsOn()));
}

// The name is taken by value because the coroutine outlives its caller's statement: it is used
// again after the wait, when a reference to inputRoomName could show newer typing.
Routine DynamicRoomHelper::Create(QString name, bool isPublic)
{
    // Keeps a second click from sending another request while this one is pending. The button is
    // enabled again before the reply is examined, so every outcome below leaves it usable.
    if (createButton)
        createButton.SetInteractable(false);
    // The portal makes the room only in the bearer's own name.
    const Reply reply = co_await Http::PostForm(PortalURL() + "dynamicroom/createDynamicRoom",
                                                {{"roomName", name},
                                                 {"connectedWorldName", PlayerInfoClass::worldName},
                                                 {"roomOwnerEmail", PlayerInfoClass::email},
                                                 {"isPrivate", isPublic ? "public" : "private"},
                                                 {"roomSceneIndex", QString::number(sceneIndex)}},
                                                {{"Authorization", "Bearer " + PlayerInfoClass::token}});
    if (createButton)
        createButton.SetInteractable(true);
    if (reply.Failed()) {
        Log::Error(reply.error);
        Log::Error("Dinamik oda oluşturulurken hata meydana geldi:" + reply.error);
        ShowResult(reply.error);
        co_return;
    }
    // The answer may come with quotes and surrounding blanks, which would defeat the comparisons
    // below. Any word not listed counts as success, so a new refusal word from the portal needs
    // its own branch; an empty answer is an error.
    const QString word = APIManager::Unquoted(reply.Text().trimmed());
    if (word.isEmpty() || word == "no-world" || word == "error") {
        ShowResult(Localized("Kritik hata meydana geldi.", "Critical error."));
    } else if (word == "already-exists") {
        ShowResult(Localized("Aynı isimle oluşturulmuş zaten bir oda mevcut",
                             "There is already a room created with the same name."));
    } else if (word == "invalid-length") {
        ShowResult(
            Localized("Lütfen geçerli uzunlukta bir oda ismi giriniz.", "Please enter a room name of valid length"));
    } else if (word == "invalid-room-name") {
        ShowResult(Localized("Geçersiz oda adı.", "Invalid room name."));
    } else {
        ShowResult(Localized("Odanız başarıyla oluşturuldu. Yönlendiriliyorsunuz.",
                             "Your room has been successfully created. You are being redirected."));
        // The name is stored before the panel is asked for the room's settings, and it stays
        // stored when there is no panel and only a warning is logged.
        PlayerInfoClass::dynamicRoomName = name;
        if (dynamicRoomManagerCP)
            dynamicRoomManagerCP->getDynamicRoomSettings(name);
        else
            Log::Warning("No room panel is at hand to move into room " + name);
    }
}

void DynamicRoomHelper::ShowResult(const QString& text)
{
    // The text is set before the popup shows, so it does not open with the previous result.
    dynamicRoomInfoTitle.SetText(text);
    dynamicRoomInfoPopup.SetActive(true);
}
