#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The coloured message box of the login and account screens. Its screen shows and hides it.
class TextPrompt : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Picture, icon)
    SCENE_OBJECT(Label, text)
    SCENE_OBJECT(Picture, background)
    SCENE_VALUE(QColor, backgroundColor)
    SCENE_VALUE(QColor, iconColor)
    SCENE_VALUE(QString, iconSprite)

public:
    // These also work before the box has ever been shown.
    void SetColor(Picture image, const QColor& color);
    void SetText(Label label, const QString& promptText);
    void SetIconSprite(Picture image, const QString& sprite);

private:
    void OnCreate() override;
};
