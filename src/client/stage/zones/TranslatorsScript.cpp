/*
 * Builds two buttons in the local player's quick-action bar and swaps which one shows on each
 * press. OnStart must run first, as it creates the buttons that both press handlers use. For a
 * translator it also starts a routine that logs a line after kActivateSeconds.
 */
#include "client/stage/zones/TranslatorsScript.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/NetworkView.h"

bool TranslatorsScript::IsTranslator()
{
    using enum PlayerPrivileges::PRIVILEGES;
    const auto role = PlayerInfoClass::privilege;
    return role == Translator1 || role == Translator2 || role == Translator3;
}

void TranslatorsScript::OnStart()
{
    photonView = playerManager->View();
    if (!photonView || !photonView->IsMine())
        return;
    // Stands before the search for the bar, so a translator's routine starts even where there is
    // no bar for the buttons.
    if (IsTranslator())
        StartRoutine(ActivateTranslation());
    // A bar set in the scene takes precedence over the hub's own.
    if (!panelQuickActionsObj)
        panelQuickActionsObj = playerManager->panelQuickActionsObj;
    if (!panelQuickActionsObj)
        return;
    goTranslationChannel =
        ButtonCreator::CreateButton(panelQuickActionsObj, kTransChannel, "icon:screen_share", "ÇEVİRİ KANALINA GEÇ");
    goAnnouncerChannel = ButtonCreator::CreateButton(panelQuickActionsObj, kAnnounceChannel, "icon:stop_screen_share",
                                                     "SUNUCU KANALINA GEÇ");
    goTranslationChannel.OnClick(this, [this] { TranslationChannelPressed(); });
    goAnnouncerChannel.OnClick(this, [this] { AnnouncerChannelPressed(); });
    // Only the button to the announcer channel shows at first; pressing it brings this one back.
    goTranslationChannel.SetActive(false);
}

Routine TranslatorsScript::ActivateTranslation()
{
    co_await Seconds(kActivateSeconds);
    Log::Info("Translation Activated.");
}

void TranslatorsScript::TranslationChannelPressed()
{
    goTranslationChannel.SetActive(false);
    goAnnouncerChannel.SetActive(true);
    if (IsTranslator())
        StartRoutine(ActivateTranslation());
}

void TranslatorsScript::AnnouncerChannelPressed()
{
    goAnnouncerChannel.SetActive(false);
    goTranslationChannel.SetActive(true);
}
