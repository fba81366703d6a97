#pragma once

#include "client/world/social/UINotificationElement.h"

/// Makes the rows of the notice list: a copy of a row template, newest first under the list.
namespace NotificationCreator {

void CreateNotification(const QString& templateName, PlayerManager* requestSender, PlayerManager* localPlayerManager,
                        GameObject parentObject, const QString& objectName, UINotificationElement::Goal goal,
                        const QString& message);
void CreateNotification(const QString& templateName, PlayerManager* requestSender, PlayerManager* localPlayerManager,
                        GameObject parentObject, const QString& objectName, UINotificationElement::Goal goal,
                        const QString& fileShareName, const QString& message);

} // namespace NotificationCreator
