/*
 * Edits the window and graphics settings as pending values, and drives the music volume
 * separately. Loading takes the size and window mode from the screen itself, but the display and
 * the graphics mode from the preferences. The dropdown handlers turn a chosen index into a pending
 * value, and applying hands those values to the screen, the renderer and the preferences. The
 * music volume has no pending step: a slider change reaches the mixer and the preferences at once.
 */
#include "client/startup/settings/SettingPanel_Graphic.h"

#include "client/world/actions/UIActionsScript.h"
#include "engine/device/Preferences.h"
#include "engine/media/SoundMixer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace {

struct Resolution {
    const char* text;
    int width;
    int height;
};

// The texts are compared with the dropdown's options character by character, so a resolution
// offered there needs an entry here with the same spelling.
constexpr Resolution kResolutions[] = {
    {"2560 x 1440", 2560, 1440},
    {"1920 x 1080", 1920, 1080},
    {"1366 x 768", 1366, 768},
    {"800 x 600", 800, 600},
};

/// The graphics modes in the order of the tab's choice.
constexpr int kQualityLevels[] = {RenderQuality::Quality, RenderQuality::Performance, RenderQuality::UltraPerformance};

} // namespace

void SettingPanel_Graphic::LoadSettings()
{
    const QVector2D size = Screen::Size();
    tempRes_Width = int(size.x());
    tempRes_Height = int(size.y());
    fullscreenOption = Screen::CurrentMode();
    // With no stored display, the index keeps the value it already has.
    const int stored = Preferences::GetInt(Screen::kDisplayKey, -1);
    if (stored != -1)
        displayIndex = stored;
    qualityLevel = Preferences::GetInt(UIActionsScript::kGraphicMode, UIActionsScript::kDefaultGraphicMode);
    UpdateUI();
}

void SettingPanel_Graphic::UpdateUI()
{
    const QString current = QString("%1 x %2").arg(tempRes_Width).arg(tempRes_Height);
    const QStringList options = resolutionDropDown.Options();
    // A window size that is not among the options, such as 1000 x 700, matches nothing, and this
    // loop then leaves the dropdown's choice alone.
    for (int i = 0; i < options.size(); ++i)
        if (options[i] == current)
            resolutionDropDown.SetValue(i);
    // The dropdown has no entry for mode 0, exclusive full screen, so its entries 0 to 2 stand for
    // modes 1 to 3. Mode 3 shows as entry 2, and mode 0 is shown as entry 0.
    fullscreenDropDown.SetValue(std::max(fullscreenOption - 1, 0));
    QStringList displays;
    for (int i = 0; i < Screen::DisplayCount(); ++i)
        displays << QString::number(i);
    // The list is rebuilt from the current display count before the choice is set, because the
    // choice is an index into it.
    monitorDropDown.SetOptions(displays);
    monitorDropDown.SetValue(displayIndex);
    if (qualityDropDown) {
        const auto* level = std::ranges::find(kQualityLevels, qualityLevel);
        // A level that is not in the table shows as the first entry.
        qualityDropDown.SetValue(level == std::end(kQualityLevels) ? 0 : int(level - std::begin(kQualityLevels)));
    }
}

void SettingPanel_Graphic::OnResolutionChange()
{
    const QStringList options = resolutionDropDown.Options();
    const int chosen = resolutionDropDown.Value();
    if (chosen < 0 || chosen >= options.size())
        return;
    for (const Resolution& resolution : kResolutions)
        if (options[chosen] == resolution.text) {
            tempRes_Width = resolution.width;
            tempRes_Height = resolution.height;
        }
}

void SettingPanel_Graphic::OnFullscreenChange()
{
    const int chosen = fullscreenDropDown.Value();
    if (chosen >= 0 && chosen <= 2)
        fullscreenOption = chosen + 1;
}

void SettingPanel_Graphic::OnMonitorChange()
{
    displayIndex = monitorDropDown.Value();
}

void SettingPanel_Graphic::OnQualityChange()
{
    // Without the dropdown the index is -1, which fails the range check and keeps the pending
    // level.
    const int chosen = qualityDropDown ? qualityDropDown.Value() : -1;
    if (chosen >= 0 && chosen < int(std::size(kQualityLevels)))
        qualityLevel = kQualityLevels[chosen];
}

void SettingPanel_Graphic::ApplyChanges()
{
    Preferences::SetInt(Screen::kDisplayKey, displayIndex);
    Screen::SetResolution(tempRes_Width, tempRes_Height, Screen::FullScreenMode(fullscreenOption));
    // Without the quality dropdown the mode is neither set nor stored, so one chosen elsewhere is
    // not overwritten.
    if (!qualityDropDown)
        return;
    // The same switch as the quick-action bar's, whose toggles are then put right.
    RenderQuality::SetLevel(qualityLevel);
    Preferences::SetInt(UIActionsScript::kGraphicMode, qualityLevel);
    for (const Ref<UIActionsScript>& bar : FindComponents<UIActionsScript>())
        bar->GetGraphicsMode();
}

void SettingPanel_Graphic::SetDefault()
{
    tempRes_Width = 1920;
    tempRes_Height = 1080;
    displayIndex = 0;
    fullscreenOption = Screen::FullScreenWindow;
    qualityLevel = UIActionsScript::kDefaultGraphicMode;
    UpdateUI();
}

float SetMusicVolume::DecibelsOf(float sliderValue)
{
    // The natural logarithm times 35: 1 gives 0 dB, 0.5 gives about -24.3 dB and 0.25 about -48.5
    // dB.
    return kDecibelsPerNeper * std::log(sliderValue);
}

void SetMusicVolume::RestoreLevel()
{
    // When no level was ever kept, the mixer's own setting stays untouched.
    if (Preferences::Has(kKeptLevel))
        SoundMixer::Instance().SetFloat(kMusicVolumeParameter, DecibelsOf(Preferences::GetFloat(kKeptLevel, 1)));
}

void SetMusicVolume::SetLevel(float sliderValue)
{
    SoundMixer::Instance().SetFloat(kMusicVolumeParameter, DecibelsOf(sliderValue));
    // The slider position is kept rather than the decibels, so OnEnable can show it directly and
    // RestoreLevel converts it again.
    Preferences::SetFloat(kKeptLevel, sliderValue);
}

void SetMusicVolume::OnEnable()
{
    if (slider && Preferences::Has(kKeptLevel))
        slider.SetValue(Preferences::GetFloat(kKeptLevel, 1));
}
