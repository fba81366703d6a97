/*
 * Builds the local player's quick-action bar and runs the settings, chat, music and status
 * displays around it. OnStart settles the scene settings first, because the music list and the
 * choice of buttons depend on them, then restores the saved preferences and creates the buttons.
 * Presses drive the player hub, the character's animator or the cameras, and the hub receives some
 * of the buttons to show and hide later. OnFrame starts a new clip when one ends and refreshes the
 * voice and connection displays.
 */
#include "client/world/actions/UIActionsScript.h"

#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/recording/CloudRecordController.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/startup/config/Deployment.h"
#include "client/startup/language/LanguageDB.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/seats/DrawingSeat.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "engine/media/AudioSource.h"
#include "engine/render/RenderQuality.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// DanceAnimationChange switches all of these off before a dance starts, so a dance held by a bool
// does not run on under the next one.
const QStringList kDanceBools = {"Dance_Twist", "Dance_HandsUp", "Dance_YMCA", "Dance_Twist2", "Dance_MessAround"};

} // namespace

// The path starts at the application's folder, so it does not depend on the working directory.
QUrl UIActionsScript::SoundFile(const QString& name)
{
    return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("sounds/" + name));
}

void UIActionsScript::OnStart()
{
    // The hub may start after this, so its view and scene settings are looked up here.
    const NetworkView* view = playerManager->View();
    // Only the player's own copy builds a bar; on other copies the component switches itself off
    // before touching preferences or buttons.
    if (!view || !view->IsMine()) {
        SetEnabled(false);
        return;
    }
    sceneSettings = playerManager->sceneSettings;
    if (!sceneSettings)
        if (SceneController* controller = SceneController::Find())
            sceneSettings = controller->sceneSettings.get();
    // A gym scene uses its own clip list. If that list is empty, the general one takes its place,
    // and both must be settled before ReadMusicPreferences, which may start a clip at once.
    ambientMusicClipsSelected =
        sceneSettings && sceneSettings->isGymSystemEnabled ? ambientMusicClipFerolant : ambientMusicClips;
    if (ambientMusicClipsSelected.isEmpty())
        ambientMusicClipsSelected = ambientMusicClips;
    // An automated visitor skips the stored level here, so starting the bar does not change its
    // render quality.
    if (!Deployment::automatedVisitor)
        RenderQuality::SetLevel(Preferences::GetInt(kGraphicMode, kDefaultGraphicMode));
    ReadGraphicsMode();
    ReadMusicPreferences();
    if (locationButtonObj && PlayerInfoClass::privilege == PlayerPrivileges::PRIVILEGES::Guest)
        locationButtonObj.SetActive(false);
    CreateButtons();
}

// Restores the music switch and volume. The toggle's handler is attached before its state is set,
// because that handler is what starts or stops the music; the slider's is attached after, so
// restoring a volume does not save it again.
void UIActionsScript::ReadMusicPreferences()
{
    if (ambientMusicToggle) {
        ambientMusicToggle.OnChange(this, [this](bool) { AmbientMusicIsOnChange(); });
        // Only a stored MusicOff turns the music off. A toggle that is already on would see no
        // change, so its handler is called directly; one that is off is switched on and the
        // handler follows from that.
        if (Preferences::GetInt(kAmbientMusic) == MusicOff)
            ambientMusicToggle.SetOn(false);
        else if (ambientMusicToggle.IsOn())
            AmbientMusicIsOnChange();
        else
            ambientMusicToggle.SetOn(true);
    }
    if (ambientMusicSlider) {
        const float stored = Preferences::GetFloat(kAmbientMusicValue);
        // A stored 0 is replaced by kDefaultMusicVolume.
        ambientMusicSlider.SetValue(stored == 0 ? kDefaultMusicVolume : stored);
        ambientMusicSlider.OnChange(this, [this](float value) {
            Preferences::SetFloat(kAmbientMusicValue, value);
            if (backgroundMusicSource)
                backgroundMusicSource->volume = value;
        });
        // The slider was set before its handler existed, so the source has to be given the
        // starting volume here.
        if (backgroundMusicSource)
            backgroundMusicSource->volume = ambientMusicSlider.Value();
    }
}

// Building the bar

QString UIActionsScript::Tip(int textKey) const
{
    // The language is read at the time of the call; ShowVoiceState asks again every frame and so
    // follows a language change.
    return LanguageDB::GetText(TextFieldTypes(textKey), LanguageSelectorObject::Shared().AppLanguageType());
}

// An empty `press` leaves the button without an action. `shown` sets only the starting state,
// which the hub can change later for the buttons it is given.
Button UIActionsScript::CreateButton(const QString& name, const QString& sprite, const QString& tip,
                                     std::function<void()> press, bool shown)
{
    const Button button = ButtonCreator::CreateButton(panelQuickActionsObj, name, sprite, tip);
    if (press)
        button.OnClick(this, std::move(press));
    button.SetActive(shown);
    return button;
}

// Creates the bar in display groups chosen by the scene's features. Buttons of a feature that is
// off are never created and stay empty, which is why later loops test each one before using it.
void UIActionsScript::CreateButtons()
{
    using Text = TextFieldTypes;
    // The click handlers keep these two raw pointers, so the hub and the controller must live as
    // long as the buttons can be pressed.
    PlayerManager* hub = playerManager.get();
    ThirdPersonControllerScript* control = thirdPersonController.get();
    // Without scene settings all four flags are false, and only the buttons common to every scene
    // are made.
    const bool presentation = sceneSettings && sceneSettings->isPresentationSystemEnabled;
    const bool showcase = sceneSettings && sceneSettings->isShowcaseSystemEnabled;
    const bool dancing = sceneSettings && sceneSettings->isDancingSystemEnabled;
    const bool gym = sceneSettings && sceneSettings->isGymSystemEnabled;

    goWave = CreateButton(
        "BTN_Wave", waveSprite, Tip(int(Text::Wave_Text)), [this] { Gesture("Wave"); }, true);
    goClap = CreateButton(
        "BTN_Clap", clapSprite, Tip(int(Text::Clap_Text)), [this] { Gesture("Clap"); }, true);
    goPointOut = CreateButton(
        "BTN_PointOut", pointOutSprite, Tip(int(Text::PointOut_Text)),
        [this] { Gesture("PointOut" + QString::number(Random::Range(1, 4))); }, true);
    goSit = CreateButton(
        "BTN_Sit", sitSprite, Tip(int(Text::SitDown_Text)), [hub] { hub->ButSitClickEvent(); }, false);
    goStand = CreateButton(
        "BTN_Stand", standSprite, Tip(int(Text::StandUp_Text)), [hub] { hub->ButStandClickEvent(); }, false);
    if (presentation) {
        goRaiseHand = CreateButton(
            "BTN_RaiseHand", raiseHandSprite, Tip(int(Text::RaiseHand_Text)), [hub] { hub->RaiseHandEvent(); }, false);
        goPresentationCam = CreateButton(
            "BTN_PresentationCam", presentationCamSpirite, Tip(int(Text::PresentationCamera_Text)),
            [this, control] {
                // Moving to either stage camera also ends drawing; DrawingOff does nothing when
                // drawing is not active.
                control->CameraMoveToPrePos();
                DrawingOff();
            },
            false);
        goPresentationWideCam = CreateButton(
            "BTN_PresentationWideCam", presentationWideCamSpirete, Tip(int(Text::StageCamera_Text)),
            [this, control] {
                control->CameraMoveToScenePos();
                DrawingOff();
            },
            false);
    }
    goThirdPersonCam = CreateButton(
        "BTN_ThirdPersonCam", thirdPersonCamSprite, Tip(int(Text::ThirdPersonCamera_Text)),
        [control] { control->CameraMoveToOrgPos(); }, false);
    // The recording buttons: the presenter controller's popups and the cloud recorder, both added after this bar.
    const auto openPopup = [hub](const QString& name) {
        // The presentation manager is looked up at the press, not while the bar is built, so a
        // press before it exists does nothing. The popup name is copied because the parameter is
        // gone by then.
        return [hub, name] {
            if (hub->presentationManager)
                hub->presentationManager->OpenRecordingPopup(name);
        };
    };
    const auto cloudRecord = [hub] {
        // The recorder is likewise searched for at each press, and without one the press has no
        // effect.
        if (const Ref<CloudRecordController> recorder = hub->Object().Get<CloudRecordController>())
            recorder->HandleStartStopEduRecord();
    };
    goAgoraRecordStart =
        CreateButton("BTN_AgoraRecordStart", agoraRecordStartSprite, Tip(int(Text::StartAgoraRecord_Text)),
                     openPopup(PresentationManager::kStartPopup), false);
    goAgoraRecordEnd = CreateButton("BTN_AgoraRecordStop", agoraRecordEndSprite, Tip(int(Text::StopAgoraRecord_Text)),
                                    openPopup(PresentationManager::kStopPopup), false);
    goVudOzazuRecordStart = CreateButton("BTN_EduClourRecortStart", vudOzazuRecordStartSprite,
                                         Tip(int(Text::VudOzazuRecordStartBtn_Text)), cloudRecord, false);
    goVudOzazuRecordStop = CreateButton("BTN_EduClourRecortStop", vudOzazuRecordStopSprite,
                                        Tip(int(Text::VudOzazuRecordStopBtn_Text)), cloudRecord, false);
    goTakeSelfie = CreateButton(
        "BTN_TakeSelfie", takeSelfieSprite, Tip(int(Text::SelfieTakePhoto_Text)), [this] { TakeSelfie(); }, false);
    goSelfieBack = CreateButton(
        "BTN_SelfieBack", closeSelfieSprite, Tip(int(Text::SelfieModeClose_Text)), [hub] { hub->CloseSelfieScreen(); },
        false);
    // The purchase flow behind this button is not part of the product; it only shows in a showcase.
    if (showcase)
        goNftBuy = CreateButton("BTN_BUYNFT", buyNFTSprite, Tip(int(Text::BuyNft_Text)), nullptr, false);
    if (dancing) {
        // Makes one click handler per dance. The reset has to come before the new dance is set: in
        // the other order, it would clear the bool that was just switched on.
        const auto dance = [this](const QString& name, bool isBool) {
            return [this, name, isBool] {
                DanceAnimationChange();
                if (isBool)
                    thirdPersonController->SetBool(name, true);
                else
                    thirdPersonController->SetTrigger(name);
            };
        };
        // The first two dances are bools, which stay on until another dance or other code clears
        // them; the remaining three are started by triggers.
        goDanceType1 = CreateButton("BTN_DANCE1", danceTwistSprite, Tip(int(Text::DanceTwist_Text)),
                                    dance("Dance_Twist", true), false);
        goDanceType2 = CreateButton("BTN_DANCE2", danceHandsUpSprite, Tip(int(Text::DanceHandsup_Text)),
                                    dance("Dance_HandsUp", true), false);
        goDanceType3 = CreateButton("BTN_DANCE3", danceYmcaSprite, Tip(int(Text::DanceYMCA_Text)),
                                    dance("Dance_YMCA", false), false);
        goDanceType4 = CreateButton("BTN_DANCE4", danceTwist2Sprite, Tip(int(Text::DanceTwist2_Text)),
                                    dance("Dance_Twist2", false), false);
        goDanceType5 = CreateButton("BTN_DANCE5", danceMessAroundSprite, Tip(int(Text::DanceMessaround_Text)),
                                    dance("Dance_MessAround", false), false);
    }
    if (gym) {
        // The tip is a fixed text here, not looked up by language.
        goSquat = CreateButton(
            "BTN_SQUAT", squatSprite, "SQUAT",
            [this] {
                // The reset also clears the gym bools and swaps the cameras, so it runs before the
                // exercise is triggered.
                GymAnimationChange();
                thirdPersonController->SetTrigger("SquatGym");
            },
            false);
        goPushUp = CreateButton(
            "BTN_PUSHUP", pushUpSprite, "PUSHUP",
            [this] {
                GymAnimationChange();
                thirdPersonController->SetTrigger("PushUpGym");
            },
            false);
    }
    // Dance and gym buttons were created hidden and are shown together here; those the scene does
    // not offer are empty and skipped.
    for (const Button& button :
         {goDanceType1, goDanceType2, goDanceType3, goDanceType4, goDanceType5, goSquat, goPushUp})
        if (button)
            button.SetActive(true);

    // The hub shows and hides these as the player sits, stands and enters or leaves a dance area.
    hub->goSit = goSit;
    hub->goStand = goStand;
    // Without the presentation system the hub receives three empty buttons here.
    hub->goRaiseHand = goRaiseHand;
    hub->goPresentationCam = goPresentationCam;
    hub->goPresentationWideCam = goPresentationWideCam;
    // The list is emptied first so that it holds only buttons of this bar, and only those that
    // were made. In a scene without dancing it stays empty.
    hub->goDanceTypes.clear();
    for (const Button& button : {goDanceType1, goDanceType2, goDanceType3, goDanceType4, goDanceType5})
        if (button)
            hub->goDanceTypes.push_back(button);
}

// Actions

void UIActionsScript::Gesture(const QString& trigger)
{
    // These go to 0 first, so the gesture is triggered from cleared pose values and not on top of
    // an earlier one.
    thirdPersonController->SetInteger("SittingTop", 0);
    thirdPersonController->SetInteger("StandingTop", 0);
    thirdPersonController->SetTrigger(trigger);
}

// Prepares the animator for a dance but starts none; the caller sets the dance's bool or trigger
// afterwards.
void UIActionsScript::DanceAnimationChange()
{
    for (const char* pose : {"SittingTop", "StandingTop", "StandingBottom"})
        thirdPersonController->SetInteger(pose, 0);
    for (const QString& dance : kDanceBools)
        thirdPersonController->SetBool(dance, false);
    thirdPersonController->isDancing = true;
}

// Prepares the character and the view for an exercise, which the caller then triggers.
void UIActionsScript::GymAnimationChange()
{
    for (const char* pose : {"SittingTop", "StandingTop", "StandingBottom"})
        thirdPersonController->SetInteger(pose, 0);
    thirdPersonController->SetBool("SquatGym", false);
    thirdPersonController->SetBool("PushUpGym", false);
    // The third-person camera goes off before the gym camera comes on, so the two are not active
    // together. Each is tested because it may not be set.
    if (thirdPersonController->thirdPersonCamera)
        thirdPersonController->thirdPersonCamera.SetActive(false);
    if (playerManager->gymCamera)
        playerManager->gymCamera.SetActive(true);
    thirdPersonController->isGym = true;
}

// The picture is requested before the sound, so a player without an announcement source can still
// take a selfie.
void UIActionsScript::TakeSelfie()
{
    playerManager->SaveSelfieButtonEvent();
    if (!announceAudioSource)
        return;
    // The source is shared with announcements, so whatever it is playing is stopped before the
    // shutter clip replaces it.
    announceAudioSource->Stop();
    announceAudioSource->clip = SoundFile(shutterClip);
    announceAudioSource->Play();
}

void UIActionsScript::DrawingOff()
{
    // The flag doubles as a guard: once it is cleared below, further camera presses leave the
    // board and the pose alone.
    if (!sceneSettings || !sceneSettings->isDrawingSystemActive)
        return;
    sceneSettings->isDrawingSystemActive = false;
    // The player stays on the tablet's chair, but its drawing ends: the board is closed and the pose let go.
    if (DrawingSeat* tablet = dynamic_cast<DrawingSeat*>(playerManager->drawManager.data()))
        tablet->HideDrawing();
    playerManager->DisableDrawAnimation();
    if (playerManager->drawImageAnimator)
        playerManager->drawImageAnimator->SetBool("Draw", false);
}

void UIActionsScript::OpenSettingsPanel()
{
    if (panelSettings)
        panelSettings.SetActive(true);
    // The toggles are read again from the preference, so the panel opens on the stored mode.
    GetGraphicsMode();
}

// Graphics modes

void UIActionsScript::ReadGraphicsMode()
{
    // The stored mode is shown before the handlers are attached, so showing it at startup does not
    // save it or set the render level.
    GetGraphicsMode();
    const std::pair<Toggle, int> modes[] = {
        {ultraperformanceMode, UltraPerformanceMode}, {performanceMode, PerformanceMode}, {qualityMode, QualityMode}};
    for (const auto& [toggle, level] : modes)
        if (toggle)
            toggle.OnChange(this, [this, level = level](bool on) {
                // Each toggle that GetGraphicsMode turns off calls its handler too; ignoring those
                // calls keeps the old mode from being saved again.
                if (!on)
                    return;
                // Saving comes first because GetGraphicsMode reads the preference. Going from
                // quality to performance, the reverse order would switch the quality toggle back
                // on.
                ChangeGraphicsMode(level);
                GetGraphicsMode();
            });
}

void UIActionsScript::ChangeGraphicsMode(int level)
{
    RenderQuality::SetLevel(level);
    Preferences::SetInt(kGraphicMode, level);
}

void UIActionsScript::GetGraphicsMode()
{
    // Quality is the starting choice, so QualityMode and any unknown stored value both end there.
    Toggle chosen = qualityMode;
    switch (Preferences::GetInt(kGraphicMode, kDefaultGraphicMode)) {
    case PerformanceMode: chosen = performanceMode; break;
    case UltraPerformanceMode: chosen = ultraperformanceMode; break;
    default: break;
    }
    // The others are turned off first, so that no two modes ever read as chosen.
    for (const Toggle& toggle : {ultraperformanceMode, performanceMode, qualityMode})
        if (toggle && toggle != chosen)
            toggle.SetOn(false);
    if (chosen)
        chosen.SetOn(true);
}

// Shows the chat and enables its input; the opening button hides meanwhile. Each part is optional
// and tested on its own.
void UIActionsScript::OpenChat()
{
    if (vivoxChatCanvas)
        vivoxChatCanvas.SetActive(true);
    if (chatInputField)
        chatInputField.SetInteractable(true);
    if (chatSubmitBtn)
        chatSubmitBtn.SetInteractable(true);
    if (openChatBtnObj)
        openChatBtnObj.SetActive(false);
}

// Undoes OpenChat step by step. The input is disabled as well as hidden, and the opening button
// comes back.
void UIActionsScript::CloseChat()
{
    if (vivoxChatCanvas)
        vivoxChatCanvas.SetActive(false);
    if (chatInputField)
        chatInputField.SetInteractable(false);
    if (chatSubmitBtn)
        chatSubmitBtn.SetInteractable(false);
    if (openChatBtnObj)
        openChatBtnObj.SetActive(true);
}

// Background music

bool UIActionsScript::MusicPlayable() const
{
    // Callers check this before they pick or play a clip; a non-empty list is what makes the index
    // and the remainder by its size valid.
    return backgroundMusicSource && backgroundMusicSource->Object().ActiveInHierarchy()
           && !ambientMusicClipsSelected.isEmpty();
}

// Expects MusicPlayable to hold and backgroundClipIndex to lie inside the selected list; it checks
// neither.
void UIActionsScript::PlayBackgroundClip()
{
    backgroundMusicSource->clip = SoundFile(ambientMusicClipsSelected[backgroundClipIndex]);
    backgroundMusicSource->Play();
}

void UIActionsScript::AmbientMusicIsOnChange()
{
    // Leaving before any preference is written keeps the stored choice when there is nothing to
    // play.
    if (!MusicPlayable())
        return;
    if (ambientMusicToggle && ambientMusicToggle.IsOn()) {
        Preferences::SetInt(kAmbientMusic, MusicOn);
        // This relies on Random::Range leaving out its upper bound: with three clips the index
        // must be 0, 1 or 2. The same clip may come up twice in a row.
        backgroundClipIndex = Random::Range(0, int(ambientMusicClipsSelected.size()));
        PlayBackgroundClip();
        Log::Info("Music Changed");
    } else {
        Preferences::SetInt(kAmbientMusic, MusicOff);
        backgroundMusicSource->Stop();
    }
}

void UIActionsScript::AmbientMusicNextBtnEvent()
{
    if (!MusicPlayable() || Preferences::GetInt(kAmbientMusic) == MusicOff)
        return;
    backgroundMusicSource->Stop();
    // The remainder wraps from the last clip to the first: with three clips, index 2 becomes 3 % 3
    // = 0.
    backgroundClipIndex = (backgroundClipIndex + 1) % int(ambientMusicClipsSelected.size());
    PlayBackgroundClip();
}

void UIActionsScript::AmbientMusicPreviousBtnEvent()
{
    if (!MusicPlayable() || Preferences::GetInt(kAmbientMusic) == MusicOff)
        return;
    backgroundMusicSource->Stop();
    const int count = int(ambientMusicClipsSelected.size());
    // Adding the count keeps the value from going negative. With three clips, index 0 gives (0 - 1
    // + 3) % 3 = 2; without it, -1 % 3 is -1 in C++, which is no valid index.
    backgroundClipIndex = (backgroundClipIndex - 1 + count) % count;
    PlayBackgroundClip();
}

// Every frame

void UIActionsScript::OnFrame()
{
    // A clip that has ended is followed by another random one. With the toggle off nothing is
    // restarted, so music the user stopped stays silent.
    if (backgroundMusicSource && ambientMusicToggle && ambientMusicToggle.IsOn() && MusicPlayable()
        && !backgroundMusicSource->IsPlaying())
        AmbientMusicIsOnChange();
    ShowVoiceState();
    ShowConnectionQuality();
}

void UIActionsScript::ShowVoiceState()
{
    if (!audioChannelText)
        return;
    const AgoraManager* voice = playerManager->agoraManager.get();
    using State = VoiceRules::AgoraState;
    // A player without a voice manager is shown like one whose state is Null.
    const State state = voice ? voice->agoraState : State::Null;
    QString text;
    // The switch has no default, so a state added without a case here would leave the text empty.
    switch (state) {
    case State::CONNECTED: text = Tip(int(TextFieldTypes::AgoraConnected_Text)); break;
    case State::DISCONNECTED: text = Tip(int(TextFieldTypes::AgoraDisconnected_Text)); break;
    case State::CONNECTING:
    case State::RECONNECTING: text = Tip(int(TextFieldTypes::AgoraConnecting_Text)); break;
    case State::FAILED: text = Tip(int(TextFieldTypes::AgoraFailed_Text)); break;
    case State::DISCONNECTING: text = "DISCONNECTING"; break;
    case State::RESPONSE_ERROR: text = "RESPONSE_ERROR"; break;
    case State::Null: text = "NULL"; break;
    }
    // Writing only a changed text spares the label an update on every frame.
    if (audioChannelText.Text() != text)
        audioChannelText.SetText(text);
}

void UIActionsScript::ShowConnectionQuality()
{
    if (!poorConnectionObject)
        return;
    const RoomClient& room = Network::Client();
    // Until a round trip has been measured the connection does not count as poor. A time exactly
    // at kPoorConnectionMs does.
    const bool poor = room.HasRoundTrip() && room.RoundTripMs() >= kPoorConnectionMs;
    // The object is switched only when its state differs, not on every frame.
    if (poorConnectionObject.ActiveSelf() != poor)
        poorConnectionObject.SetActive(poor);
}
