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
    void CreateButtons();
    Button CreateButton(const QString& name, const QString& glyph, const QString& tip, std::function<void()> press,
                        bool shown);
    QString Tip(int textKey) const;
    void TakeSelfie();
    void DrawingOff();
    void PlayBackgroundClip();
    bool MusicPlayable() const;
    void ShowVoiceState();
    void ShowConnectionQuality();
};
