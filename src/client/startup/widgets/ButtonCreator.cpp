/*
 * Instantiates a button template under a parent, then sets its name, icon and tooltip.
 */
#include "client/startup/widgets/ButtonCreator.h"

#include "client/startup/notices/Tooltip.h"
#include "client/startup/widgets/UIButtonCompanion.h"
#include "engine/scene/Scenes.h"

Button ButtonCreator::CreateButton(GameObject parentObject, const QString& goSceneName, const QString& sprite,
                                   const QString& goName, const QString& buttonTemplate)
{
    const Button button = Instantiate(buttonTemplate, parentObject);
    button.SetName(goSceneName);
    // The template needs a UIButtonCompanion as well as a Tooltip, since both are used without a
    // test.
    button.Get<UIButtonCompanion>()->UpdateIcon(sprite, Qt::white, false);
    button.Get<Tooltip>()->text = goName;
    return button;
}
