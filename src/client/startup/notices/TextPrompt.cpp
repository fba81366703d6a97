#include "client/startup/notices/TextPrompt.h"

void TextPrompt::OnCreate()
{
    icon.SetColor(iconColor);
    icon.SetSprite(iconSprite);
    background.SetColor(backgroundColor);
}

// The box is created when it is first shown, so what is set before that replaces the values it would start with.

void TextPrompt::SetColor(Picture image, const QColor& color)
{
    image.SetColor(color);
    if (image == background)
        backgroundColor = color;
    else if (image == icon)
        iconColor = color;
}

void TextPrompt::SetText(Label label, const QString& promptText)
{
    label.SetText(promptText);
}

void TextPrompt::SetIconSprite(Picture image, const QString& sprite)
{
    image.SetSprite(sprite);
    if (image == icon)
        iconSprite = sprite;
}
