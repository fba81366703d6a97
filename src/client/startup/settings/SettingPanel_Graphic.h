#pragma once

#include "client/startup/settings/SettingPanelBase.h"
#include "engine/ui/Widgets.h"

/// The graphics tab: the window's resolution, how it fills the display, the display it opens on, and the graphics
/// mode that the quick-action bar also switches. Apply resizes the window and sets the mode at once; the display is
/// chosen when the program starts.
class SettingPanel_Graphic : public SettingPanelBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Dropdown, resolutionDropDown)
    SCENE_OBJECT(Dropdown, fullscreenDropDown)
    SCENE_OBJECT(Dropdown, monitorDropDown)
    /// Quality, performance and light, in that order; left out, the tab leaves the mode alone.
    SCENE_OPTIONAL_OBJECT(Dropdown, qualityDropDown)

public:
    int tempRes_Width = 1920;
    int tempRes_Height = 1080;
    int displayIndex = 0;
    /// 0 exclusive full screen, 1 full-screen window, 2 maximised window, 3 windowed.
    int fullscreenOption = 1;
    /// The pending graphics mode, a `RenderQuality` level.
    int qualityLevel = 3;

    void LoadSettings() override;
    void ApplyChanges() override;
    void SetDefault() override;
    void UpdateUI() override;

    Q_INVOKABLE void OnResolutionChange();
    Q_INVOKABLE void OnFullscreenChange();
    Q_INVOKABLE void OnMonitorChange();
    Q_INVOKABLE void OnQualityChange();
};

class SoundMixer;

/// Drives the mixer's music volume from a slider of 0 to 1: 1 is 0 dB, and each halving is about 24 dB softer. The
/// slider's position is kept, so that the music comes back as loud after a restart.
class SetMusicVolume : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The slider, which shows the kept position when it appears.
    SCENE_OPTIONAL_OBJECT(Slider, slider)

public:
    static constexpr auto kMusicVolumeParameter = "MusicVol";
    static constexpr auto kKeptLevel = "MusicVolumeLevel";
    static constexpr float kDecibelsPerNeper = 35;

    static float DecibelsOf(float sliderValue);
    /// Puts the kept level into the mixer; run when the program starts.
    static void RestoreLevel();

    Q_INVOKABLE void SetLevel(float sliderValue);

private:
    void OnEnable() override;
};
