/*
 * Half a second after the scene starts, one delayed call sets the label's text, Turkish for a
 * stored "tr" and otherwise English, and then shows it.
 */
#include "client/world/scene/SceneGreeter.h"

#include "engine/device/Preferences.h"

void SceneGreeter::OnStart()
{
    CallLater(kGreetSeconds, [this] {
        soonReadyText.SetText(Preferences::GetString("language") == "tr"
                                  ? "Çok az kaldı, avatarınız yaratılıyor..."
                                  : "Almost done, your avatar is being created...");
        soonReadyText.SetActive(true);
    });
}
