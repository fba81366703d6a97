// The headset pointer: a ray from the right controller that shows where it points and clicks what it hits with the
// index trigger. It runs on the local copy of a headset player every frame.

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/Layer.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/gates/UIAreaInstancePopup.h"
#include "client/world/headset/HeadsetPoseSource.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMesh.h"

#include <functional>
#include <map>

namespace {

const QString kInstanceSelectorTag = "InstanceSelector";

/// The emoticon buttons of the headset menu, with the blend shape of the left controller that pulses with each.
const std::map<QString, int> kEmoticonShapes = {
    {"PFB_UI_Button_Happy", 2}, {"PFB_UI_Button_Laugh", 3}, {"PFB_UI_Button_Suprised", 4},
    {"PFB_UI_Button_Heart", 5}, {"PFB_UI_Button_Like", 1},
};

/// Quick-action bar buttons that the headset menu presses by the same name.
const QStringList kBarButtons = {"BTN_DANCE1", "BTN_DANCE2", "BTN_DANCE3", "BTN_DANCE4",
                                 "BTN_DANCE5", "BTN_SQUAT",  "BTN_PUSHUP"};

} // namespace

// Casts one ray per call and keeps it and its result in members. The end point and the line appear
// only on a hit, and a click needs that same hit plus the trigger going down, so holding the
// trigger does not repeat it.
void ThirdPersonControllerScript::RayCaster()
{
    if (!raycasterGO)
        return;
    ray = {raycasterGO.Position(), raycasterGO.Forward()};
    // The mask limits the ray to one layer, so objects on other layers neither stop it nor take
    // clicks.
    hit = Physics::Raycast(ray, rayDistance, MaskOf(Layer::VrRaycastObj));
    if (endPointSphere) {
        endPointSphere.SetActive(bool(hit));
        if (hit)
            endPointSphere.SetPosition(hit->point);
    }
    if (lineRenderer) {
        lineRenderer.SetActive(bool(hit));
        if (hit)
            lineRenderer.SetProperty("length", hit->distance);
    }
    if (hit && clickDetector && clickDetector->SecondaryIndexTriggerDown())
        PointerClick(hit->object);
}

// Chooses by the object's name, then its tag, then the list of bar buttons, and stops at the first
// that matches. Needs playerManager to be set.
void ThirdPersonControllerScript::PointerClick(const GameObject& target)
{
    const QString name = target.Name();
    lastPointerClick = name;
    Log::Info("Pointer clicked " + name);
    PlayerManager& hub = *playerManager;
    // Both integers are put back to 0 before the trigger is set, so the gesture does not start
    // with an earlier value still in them.
    const auto gesture = [this](const QString& trigger) {
        SetInteger("SittingTop", 0);
        SetInteger("StandingTop", 0);
        SetTrigger(trigger);
    };
    // The table is built anew for each click, and its entries refer to locals of this call, so
    // they must run before it returns and cannot be kept.
    const std::map<QString, std::function<void()>> actions = {
        {"ButMute", [&] { hub.MuteEvent(); }},
        {"ButUnMute", [&] { hub.UnMuteEvent(); }},
        // The quiz is started from the presenter's own panel; its headset button only takes the ray.
        {"Btn_StartQuiz", [] {}},
        {"Logout_IconVR",
         [&] {
             // The session flags are cleared before the disconnect routine is started on the
             // manager.
             PlayerInfoClass::isLogin = false;
             PlayerInfoClass::appStarted = false;
             hub.StartRoutine(hub.DisconnectAgora());
         }},
        {"BTN_Wave", [&] { gesture("Wave"); }},
        {"BTN_Clap", [&] { gesture("Clap"); }},
        {"BTN_PointOut", [&] { gesture("PointOut" + QString::number(Random::Range(1, 4))); }},
        {"BTN_Sit", [&] { hub.ButSitClickEvent(); }},
        {"BTN_Stand", [&] { hub.ButStandClickEvent(); }},
        {"BTN_RaiseHand", [&] { hub.RaiseHandEvent(); }},
        {"BTN_PresentationCam", [this] { CameraMoveToPrePos(); }},
        {"BTN_PresentationWideCam", [this] { CameraMoveToScenePos(); }},
        {"BTN_ThirdPersonCam", [this] { CameraMoveToOrgPos(); }},
        {"PFB_UI_Button_Happy", [&] { hub.SmileEmoticonBtnEvent(); }},
        {"PFB_UI_Button_Laugh", [&] { hub.LaughingEmoticonBtnEvent(); }},
        {"PFB_UI_Button_Suprised", [&] { hub.SuprisedEmoticonBtnEvent(); }},
        {"PFB_UI_Button_Heart", [&] { hub.HeartEmoticonBtnEvent(); }},
        {"PFB_UI_Button_Like", [&] { hub.LikeEmoticonBtnEvent(); }},
        {"PFB_UI_Button_Location_List", [&] { hub.ZoneButtonsOnOff(); }},
    };
    if (const auto action = actions.find(name); action != actions.end()) {
        action->second();
        // Only a name that also has an action gets here, so the pulse accompanies an emoticon and
        // never replaces it: the heart button sends its emoticon and then pulses shape 5.
        if (const auto shape = kEmoticonShapes.find(name); shape != kEmoticonShapes.end())
            StartRoutine(PulseControllerShape(shape->second));
        return;
    }
    // Ends here for anything with this tag, even when no popup is found among its parents, so such
    // an object is not tried as a bar button.
    if (target.Tag() == kInstanceSelectorTag) {
        if (const Ref<UIAreaInstancePopup> area = target.GetInParent<UIAreaInstancePopup>())
            hub.JoinRoom(area->instanceID, PlayerInfoClass::SceneCompanionName(area->instanceID),
                         PlayerInfoClass::sceneUniqueID);
        return;
    }
    // Clicks the real bar button of the same name, so the headset follows the same path as the
    // bar. Empty buttons are skipped.
    if (kBarButtons.contains(name) && hub.uiActions) {
        const UIActionsScript& bar = *hub.uiActions;
        for (const Button& button : {bar.goDanceType1, bar.goDanceType2, bar.goDanceType3, bar.goDanceType4,
                                     bar.goDanceType5, bar.goSquat, bar.goPushUp})
            if (button && button.Name() == name)
                button.Click();
    }
}

// Raises the shape's weight to 100, holds it, and lowers it to 0, one step per frame. It begins at
// the current weight, so a shape already at 40 has just 60 left to climb.
Routine ThirdPersonControllerScript::PulseControllerShape(int shape)
{
    const Ref<SkinnedMesh> mesh = vrLeftControllerMesh ? vrLeftControllerMesh.GetInChildren<SkinnedMesh>() : nullptr;
    // Without a mesh, or with a shape index the mesh does not have, the routine ends before
    // touching a weight.
    if (!mesh || shape >= mesh->BlendShapeCount())
        co_return;
    float weight = mesh->BlendShapeWeight(shape);
    while (weight < 100) {
        // Scaling by the frame time makes the pulse last equally long at any frame rate, and the
        // limit makes it end on exactly 100: at a rate of 200 per second, a climb from 0 takes
        // half a second.
        weight = std::min(100.0f, weight + kPulseRate * Time::Delta());
        mesh->SetBlendShapeWeight(shape, weight);
        co_await NextFrame();
    }
    co_await Seconds(kPulseHold);
    while (weight > 0) {
        weight = std::max(0.0f, weight - kPulseRate * Time::Delta());
        mesh->SetBlendShapeWeight(shape, weight);
        co_await NextFrame();
    }
}
