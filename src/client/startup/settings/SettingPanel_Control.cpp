/*
 * Edits the sensitivity and the inversion as pending copies of the values in Constants. The slider
 * and the text field are two views of one number: a change in either updates the pending
 * sensitivity and the other view. Applying writes the preferences and the live values together.
 */
#include "client/startup/settings/SettingPanel_Control.h"

#include "client/startup/settings/Constants.h"
#include "engine/device/Preferences.h"

float SettingPanel_Control::SensitivityAt(float s)
{
    // Two straight pieces meet at position 5, sensitivity 1. Position 3 gives 2 * 0.1875 + 0.25 =
    // 0.625, and position 7.5 gives 2.5 / 5 * 3 + 1 = 2.5.
    if (s < kSliderMiddle)
        return (s - 1) * 0.25f * 0.75f + 0.25f;
    return (s - kSliderMiddle) / 5 * 3 + 1;
}

float SettingPanel_Control::SliderPositionOf(float v)
{
    // The inverse of SensitivityAt, so the two must change together: 0.625 gives back 3, and 2.5
    // gives back 7.5.
    if (v < 1)
        return (v - 0.25f) / 0.75f * 4 + 1;
    return (v - 1) / 3 * 5 + kSliderMiddle;
}

QString SettingPanel_Control::Shown(float sensitivity)
{
    return QString::number(sensitivity, 'f', floatFormat);
}

void SettingPanel_Control::LoadSettings()
{
    tempCameraSens = Constants::CAMERA_SENSITIVITY;
    tempInvertY = Constants::INVERT_Y_DIRECTION;
    UpdateUI();
}

void SettingPanel_Control::UpdateUI()
{
    cameraSensTextValue.SetText(Shown(tempCameraSens));
    sliderValue = SliderPositionOf(tempCameraSens);
    cameraSensSlider.SetValue(sliderValue);
    invertYToggle.SetOn(tempInvertY);
}

void SettingPanel_Control::OnCameraSensitivityChange()
{
    sliderValue = cameraSensSlider.Value();
    tempCameraSens = SensitivityAt(sliderValue);
    cameraSensTextValue.SetText(Shown(tempCameraSens));
}

void SettingPanel_Control::OnCamearaSensitivityTextChange()
{
    bool parsed = false;
    float value = cameraSensTextValue.Text().trimmed().toFloat(&parsed);
    // Empty or half-typed text leaves the pending value and the slider as they were.
    if (!parsed)
        return;
    // Out-of-range input is pulled to the nearer limit: typing 9 ends as 4.00 with the slider at
    // 10.
    if (value < kMinSensitivity) {
        value = kMinSensitivity;
        sliderValue = kSliderLow;
    } else if (value > kMaxSensitivity) {
        value = kMaxSensitivity;
        sliderValue = kSliderHigh;
    } else {
        sliderValue = SliderPositionOf(value);
    }
    tempCameraSens = value;
    cameraSensTextValue.SetText(Shown(tempCameraSens));
    cameraSensSlider.SetValue(sliderValue);
}

void SettingPanel_Control::OnInvertYDirectionChange()
{
    tempInvertY = invertYToggle.IsOn();
}

void SettingPanel_Control::ApplyChanges()
{
    Preferences::SetFloat(Constants::kCameraSensitivityKey, tempCameraSens);
    Constants::CAMERA_SENSITIVITY = tempCameraSens;
    Preferences::SetInt(Constants::kInvertYKey, tempInvertY ? 1 : 0);
    Constants::INVERT_Y_DIRECTION = tempInvertY;
}

void SettingPanel_Control::SetDefault()
{
    tempInvertY = false;
    tempCameraSens = 1;
    UpdateUI();
}
