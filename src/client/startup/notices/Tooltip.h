#pragma once

#include "engine/input/PointerComponent.h"
#include "engine/ui/Widgets.h"

class LanguageSelector;

/// Shows a small label that follows the pointer while it rests on the item. All tooltips share one canvas.
class Tooltip : public PointerComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("client/startup/language/LanguageSelector.h")

public:
    enum TooltipType { BASIC, ADVANCED };
    Q_ENUM(TooltipType)

    SCENE_VALUE(TooltipType, type, ADVANCED)
    SCENE_VALUE(QString, text)
    /// From the pointer to the middle of the tooltip's lower edge, in pixels.
    SCENE_VALUE(QVector2D, offset, 0, 15)
    /// For an advanced tooltip that should not take the world's main colour.
    SCENE_VALUE(QColor, backgroundColor)
    SCENE_VALUE(QColor, fontColor, Qt::white)
    SCENE_VALUE(QString, textFont, "Inter")
    /// When set, `text` follows this selector's label.
    SCENE_OPTIONAL_REF(LanguageSelector, languageText)

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent&) override;

    Widget GeneratePopupBasic() const;
    Widget GeneratePopupAdvanced() const;
    Widget Generate(const QColor& background, const QColor& ink, int size) const;
    void PlaceAt(QVector2D pointer) const;
    void Hide();

    static inline GameObject _TooltipCanvas;
    Widget _Tooltip;
    bool IsPointerIn = false;
};
