#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A bar that shows a whole value against its maximum: the fill's width and a caption "name: value / maximum". With
/// no maximum it keeps what it last showed.
class BarValueSlider : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_VALUE(QString, valueName)
    SCENE_OBJECT(Picture, fill)
    SCENE_OBJECT(Label, text)

public:
    float maxValue = 0;
    float currentValue = 0;

    /// The caption for a value against its maximum.
    static QString Caption(const QString& name, float value, float maximum);

    Q_INVOKABLE void SetMaxValue(int maxValue);
    Q_INVOKABLE void SetValue(int currentValue);

private:
    void OnFrame() override;
};
