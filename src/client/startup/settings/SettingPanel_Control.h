#pragma once

#include "client/startup/settings/SettingPanelBase.h"
#include "engine/ui/Widgets.h"

/// The controls tab: the camera sensitivity, from 0.25 to 4 on a slider whose middle means 1, and whether the
/// mouse look's vertical axis is inverted.
class SettingPanel_Control : public SettingPanelBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(InputField, cameraSensTextValue)
    SCENE_OBJECT(Slider, cameraSensSlider)
    SCENE_OBJECT(Toggle, invertYToggle)

public:
    static constexpr float kMinSensitivity = 0.25f;
    static constexpr float kMaxSensitivity = 4;
    static constexpr float kSliderLow = 1;
    static constexpr float kSliderMiddle = 5;
    static constexpr float kSliderHigh = 10;
    /// Decimals of the shown sensitivity.
    static constexpr int floatFormat = 2;

    /// The sensitivity at a slider position, and the position of a sensitivity.
    static float SensitivityAt(float sliderPosition);
    static float SliderPositionOf(float sensitivity);
    static QString Shown(float sensitivity);

    float tempCameraSens = 1;
    bool tempInvertY = false;
    float sliderValue = kSliderMiddle;

    void LoadSettings() override;
    void ApplyChanges() override;
    void SetDefault() override;
    void UpdateUI() override;

    Q_INVOKABLE void OnCameraSensitivityChange();
    Q_INVOKABLE void OnCamearaSensitivityTextChange();
    Q_INVOKABLE void OnInvertYDirectionChange();
};
