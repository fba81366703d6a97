/*
 * Shows a notice that a named participant has the microphone, in Turkish or English, and drops the
 * call unless its sender holds the VoiceMode control.
 */
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/NotificationCreator.h"
#include "client/world/social/UINotificationElement.h"

void PlayerManager::AnnouncerLetSpeak(QString name)
{
    if (!SenderMay(RoleControl::VoiceMode))
        return;
    ShowNotice("UI/PFB_UI_Notification_Info", nullptr, "notificationInfoSpeak(" + playerId + ")",
               UINotificationElement::NONE,
               Localized("Sunucu " + name + " kişisine mikrofon verdi.", name + " has the microphone."));
}
