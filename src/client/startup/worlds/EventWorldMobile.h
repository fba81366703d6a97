#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

/// The start scene's shortcut into the event world; hidden while that world is already the choice.
class EventWorldMobile : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Picture, selectWorldImage)
    SCENE_OBJECT(Label, text_Button)
    SCENE_VALUE(QColor, col_Default, Qt::white)
    SCENE_VALUE(QColor, col_Hover, Qt::white)

public:
    Q_INVOKABLE void OnPointerClick();
    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnPointerExit();

    bool interactionPermission = true;

private:
    void OnCreate() override;
    void Tint(const QColor& color);
};
