#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class AudioSource;
class PlayerManager;
class SceneSettings;
class ThirdPersonControllerScript;
Q_MOC_INCLUDE("engine/media/AudioSource.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/control/ThirdPersonControllerScript.h")

/// The local player's quick-action bar and in-world settings: gestures, sitting, the camera views, selfies, dances and
/// gym exercises as icon buttons; background music on or off, song and volume; the chat switch; the voice status line
/// and the poor-connection sign. It sits on every player object, but only the local copy builds and runs anything.
///
/// The buttons are made once, at start, from the bar's button template and only shown or hidden afterwards (by the
/// hub, the presenter controller and the recording components too). Every optional reference may be null; the
/// operations that need one then do nothing.
class UIActionsScript : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Links
    SCENE_REF(PlayerManager, playerManager)
    SCENE_REF(ThirdPersonControllerScript, thirdPersonController)
    // The bar
    SCENE_OBJECT(GameObject, panelQuickActionsObj)
    // Shared interface objects
    SCENE_OPTIONAL_OBJECT(GameObject, shutterEffect)
    SCENE_OPTIONAL_OBJECT(GameObject, locationButtonObj)
    SCENE_OPTIONAL_OBJECT(GameObject, poorConnectionObject)
    // Chat
    SCENE_OPTIONAL_OBJECT(GameObject, vivoxChatCanvas)
    SCENE_OPTIONAL_OBJECT(Widget, chatSubmitBtn)
    SCENE_OPTIONAL_OBJECT(Widget, chatInputField)
    SCENE_OPTIONAL_OBJECT(GameObject, openChatBtnObj)
    // Texts and settings
    SCENE_OPTIONAL_OBJECT(Label, audioChannelText)
    SCENE_OPTIONAL_OBJECT(Toggle, ambientMusicToggle)
    SCENE_OPTIONAL_OBJECT(Slider, ambientMusicSlider)
    SCENE_OPTIONAL_OBJECT(GameObject, panelSettings)
    /// The three graphics modes, one of which is on.
    SCENE_OPTIONAL_OBJECT(Toggle, qualityMode)
    SCENE_OPTIONAL_OBJECT(Toggle, performanceMode)
    SCENE_OPTIONAL_OBJECT(Toggle, ultraperformanceMode)
    /// Where the voice-recording popups open.
    SCENE_OPTIONAL_OBJECT(GameObject, popupParent)
    // The bar's icons
    SCENE_VALUE(QString, waveSprite, "icon:waving_hand")
    SCENE_VALUE(QString, clapSprite, "icon:sign_language")
    SCENE_VALUE(QString, pointOutSprite, "icon:back_hand")
    SCENE_VALUE(QString, sitSprite, "icon:event_seat")
    SCENE_VALUE(QString, standSprite, "icon:accessibility_new")
    SCENE_VALUE(QString, raiseHandSprite, "icon:front_hand")
    SCENE_VALUE(QString, presentationCamSpirite, "icon:co_present")
    SCENE_VALUE(QString, presentationWideCamSpirete, "icon:theaters")
    SCENE_VALUE(QString, thirdPersonCamSprite, "icon:person")
    SCENE_VALUE(QString, agoraRecordStartSprite, "icon:mic_external_on")
    SCENE_VALUE(QString, agoraRecordEndSprite, "icon:mic_external_off")
    SCENE_VALUE(QString, vudOzazuRecordStartSprite, "icon:radio_button_checked")
    SCENE_VALUE(QString, vudOzazuRecordStopSprite, "icon:stop_circle")
    SCENE_VALUE(QString, takeSelfieSprite, "icon:photo_camera")
    SCENE_VALUE(QString, closeSelfieSprite, "icon:no_photography")
    SCENE_VALUE(QString, buyNFTSprite, "icon:shopping_cart")
    SCENE_VALUE(QString, danceTwistSprite, "icon:nightlife")
    SCENE_VALUE(QString, danceHandsUpSprite, "icon:celebration")
    SCENE_VALUE(QString, danceYmcaSprite, "icon:emoji_people")
    SCENE_VALUE(QString, danceTwist2Sprite, "icon:sports_gymnastics")
    SCENE_VALUE(QString, danceMessAroundSprite, "icon:directions_run")
    SCENE_VALUE(QString, squatSprite, "icon:fitness_center")
    SCENE_VALUE(QString, pushUpSprite, "icon:sports_martial_arts")
    /// The songs, as file names in the program's sound folder; the gym's list plays in scenes with the gym.
    SCENE_VALUE(QStringList, ambientMusicClips)
    SCENE_VALUE(QStringList, ambientMusicClipFerolant)
    SCENE_VALUE(QString, shutterClip, "Shutter.wav")
    /// The source of the background music, on the hub's music object.
    SCENE_OPTIONAL_REF(AudioSource, backgroundMusicSource)
    /// The source the shutter plays on.
    SCENE_OPTIONAL_REF(AudioSource, announceAudioSource)

public:
    /// Preference keys, kept between visits.
    static constexpr auto kAmbientMusic = "AmbientMusic";
    static constexpr auto kAmbientMusicValue = "AmbientMusicValue";
    static constexpr auto kGraphicMode = "GraphicMode";
    /// The graphics mode of a first visit: quality.
    static constexpr int kDefaultGraphicMode = 3;
    enum GraphicMode { UltraPerformanceMode = 1, PerformanceMode = 2, QualityMode = 3 };
    enum MusicChoice { MusicUnset = 0, MusicOn = 1, MusicOff = 2 };
    /// The volume slider's value on a first visit, and for a stored 0.
    static constexpr float kDefaultMusicVolume = 0.5f;
    /// A round trip of this many milliseconds or more shows the poor-connection sign.
    static constexpr int kPoorConnectionMs = 600;

    /// Where the program's sounds lie: the folder "sounds" beside the executable.
    static QUrl SoundFile(const QString& name);

    QPointer<SceneSettings> sceneSettings;
    QStringList ambientMusicClipsSelected;
    int backgroundClipIndex = 0;

    // The created buttons, null when the scene has no such feature
    Button goWave, goClap, goPointOut, goSit, goStand, goRaiseHand;
    Button goPresentationCam, goPresentationWideCam, goThirdPersonCam;
    Button goAgoraRecordStart, goAgoraRecordEnd, goVudOzazuRecordStart, goVudOzazuRecordStop;
    Button goTakeSelfie, goSelfieBack, goNftBuy;
    Button goDanceType1, goDanceType2, goDanceType3, goDanceType4, goDanceType5;
    Button goSquat, goPushUp;

    // Buttons bound in the scene
    Q_INVOKABLE void AmbientMusicIsOnChange();
    Q_INVOKABLE void AmbientMusicNextBtnEvent();
    Q_INVOKABLE void AmbientMusicPreviousBtnEvent();
    Q_INVOKABLE void OpenSettingsPanel();
    Q_INVOKABLE void OpenChat();
    Q_INVOKABLE void CloseChat();
    Q_INVOKABLE void VoiceGroupTextChange() { }
    /// Sets the render quality and keeps it for later visits.
    Q_INVOKABLE void ChangeGraphicsMode(int level);
    /// Turns on the toggle of the stored graphics mode.
    Q_INVOKABLE void GetGraphicsMode();
    /// Opens a voice-recording popup from its template, under the player's interface.

    // Called by others
    Q_INVOKABLE void DanceAnimationChange();
    Q_INVOKABLE void GymAnimationChange();
    /// A gesture: the poses that would hide it are cleared and the trigger fires.
    void Gesture(const QString& trigger);

protected:
    void OnStart() override;

private:
    void OnFrame() override;

    void ReadMusicPreferences();
    void ReadGraphicsMode();
    void CreateButtons();
    Button CreateButton(const QString& name, const QString& sprite, const QString& tip, std::function<void()> press,
                        bool shown);
    QString Tip(int textKey) const;
    void TakeSelfie();
    void DrawingOff();
    void PlayBackgroundClip();
    bool MusicPlayable() const;
    void ShowVoiceState();
    void ShowConnectionQuality();
};
