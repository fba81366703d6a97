/*
 * Puts one notice into a column: it copies a row template, names the copy, moves it to the front
 * of its siblings and gives the row's element the request it stands for. Both overloads take the
 * same path, since the shorter one forwards with an empty file name. The row acts on the stored
 * sender and goal later, when a button is pressed.
 */
#include "client/world/social/NotificationCreator.h"

#include "client/world/player/PlayerManager.h"
#include "engine/scene/Scenes.h"

#include <QQuickItem>

void NotificationCreator::CreateNotification(const QString& templateName, PlayerManager* requestSender,
                                             PlayerManager* localPlayerManager, GameObject parentObject,
                                             const QString& objectName, UINotificationElement::Goal goal,
                                             const QString& message)
{
    CreateNotification(templateName, requestSender, localPlayerManager, parentObject, objectName, goal, {}, message);
}

void NotificationCreator::CreateNotification(const QString& templateName, PlayerManager* requestSender,
                                             PlayerManager* localPlayerManager, GameObject parentObject,
                                             const QString& objectName, UINotificationElement::Goal goal,
                                             const QString& fileShareName, const QString& message)
{
    if (!parentObject)
        return;
    const GameObject row = Instantiate(templateName, parentObject);
    if (!row)
        return;
    row.SetName(objectName);
    // The newest row goes on top of the column.
    if (auto* item = qobject_cast<QQuickItem*>(static_cast<QObject*>(row))) {
        // A new copy stacks last among its siblings, so with B and A present, adding C gives B, A,
        // C and the move makes it C, B, A. An only child is already first and is left alone.
        const QList<QQuickItem*> siblings =
            item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*>{};
        if (!siblings.isEmpty() && siblings.first() != item)
            item->stackBefore(siblings.first());
    }
    const Ref<UINotificationElement> element = row.Get<UINotificationElement>();
    // A template without the element keeps its named row on top, with the text the template gave
    // it.
    if (!element)
        return;
    element->requestSenderManager = requestSender;
    element->goal = goal;
    element->localPlayerManager = localPlayerManager;
    element->fileShareName = fileShareName;
    element->SetNotificationParams(message);
}
