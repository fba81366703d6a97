#pragma once

#include "client/startup/widgets/ColorBlock.h"
#include "engine/input/PointerComponent.h"
#include "engine/ui/Widgets.h"

/// Themes a `Button`: its state colours, its text or icon form, its hover outline and its disabled look. It also
/// carries the actions that templates bind to their buttons.
class UIButtonCompanion : public PointerComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum BUTTON_TYPE { TEXT, IMAGE };
    Q_ENUM(BUTTON_TYPE)
    enum OUTLINE_TYPE { ON, OFF };
    Q_ENUM(OUTLINE_TYPE)

    /// Tints the icon with `mainColor`, or the label with `textColor`.
    SCENE_VALUE(bool, isInsideColored, false)
    SCENE_VALUE(bool, isMainWhite, false)
    SCENE_VALUE(bool, isOutlineColorDifferent, false)
    SCENE_VALUE(bool, isHighlightColorDifferent, false)
    SCENE_STATE(BUTTON_TYPE, buttonType, TEXT)
    SCENE_VALUE(OUTLINE_TYPE, outlineType, ON)
    SCENE_STATE(QString, iconSprite)
    /// Replaces the button's own text, unless it is empty.
    SCENE_VALUE(QString, textString)

    // Each of these keeps the button's own colour in place of the world's.
    SCENE_VALUE(bool, isNotGlobal, false)
    SCENE_VALUE(bool, isOutlineNotGlobal, false)
    SCENE_VALUE(bool, isHighlightNotGlobal, false)

    SCENE_OBJECT(Label, text)
    SCENE_OBJECT(Picture, icon)
    SCENE_VALUE(QColor, mainColor)
    SCENE_VALUE(QColor, outlineColor)
    SCENE_VALUE(QColor, highlightColor)
    SCENE_VALUE(QColor, textColor, Qt::white)
    SCENE_VALUE(QColor, toggleColor)
    SCENE_VALUE(float, colorMultiplier, 1)
    SCENE_STATE(float, fadeDuration, 0.1f)
    /// How much wider and taller than the button its hover outline is.
    SCENE_VALUE(float, outlineOffset, 30)
    /// Divides the thickness of the hover outline.
    SCENE_VALUE(float, outlinePixelPerUnit, 1)

public:
    /// Switches to the icon form, or to the text form, with new content.
    void UpdateIcon(const QString& sprite, const QColor& color, bool insideColored);
    void UpdateText(const QString& buttonText, const QColor& color, bool insideColored);

    /// Recolours the button from `toggleColor` or from `mainColor`.
    Q_INVOKABLE void SetBackgroundColor(bool isOn);

    Q_INVOKABLE void DestroyParent(QObject* parent);
    /// Shows the settings menu, making it the first time (its template is "PFB_UISettings").
    Q_INVOKABLE void OpenSettingsMenu();

    ColorBlock mainColors;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void ApplyColors() const;
    QColor HoverOutlineColor() const;

    Button button;
    GameObject _Outline;
    bool looksInteractable = true;
};
