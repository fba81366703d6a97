/*
 * Keeps the value and maximum as floats and redraws from them each frame, so the setters may be
 * called in either order.
 */
#include "client/startup/widgets/BarValueSlider.h"

QString BarValueSlider::Caption(const QString& name, float value, float maximum)
{
    return name + ": " + QString::number(value, 'f', 0) + " / " + QString::number(maximum, 'f', 0);
}

void BarValueSlider::SetMaxValue(int value)
{
    maxValue = float(value);
}

void BarValueSlider::SetValue(int value)
{
    currentValue = float(value);
}

void BarValueSlider::OnFrame()
{
    // Guards the division below; 30 of 120 fills 0.25 of the bar.
    if (maxValue == 0)
        return;
    fill.SetFill(currentValue / maxValue);
    text.SetText(Caption(valueName, currentValue, maxValue));
}
