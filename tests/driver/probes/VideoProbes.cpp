#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/stage/voice/VideoSurface.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/media/VideoDevices.h"

namespace {

struct NoCamera : VideoInput {
    bool Start(QString& error) override
    {
        error = "the driver took the camera away";
        return false;
    }
    QImage Latest(quint64& number) override
    {
        number = 0;
        return {};
    }
    void Stop() override { }
};

/// A picture in a few numbers: the grey of each cell of a 6 by 4 grid, so that a journey sees whether it moved.
Json Signature(const QImage& picture)
{
    Json cells = Json::array();
    if (picture.isNull())
        return cells;
    const QImage small = picture.scaled(6, 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            cells.push_back(qGray(small.pixel(x, y)));
    return cells;
}

Json Surface(const QString& name)
{
    const GameObject object = GameObject::Find(name, Inactive::Include);
    if (!object)
        return nullptr;
    const Ref<VideoSurface> surface = object.Get<VideoSurface>();
    return {
        {"shown", object.ActiveInHierarchy()},
        {"bound", bool(surface)},
        {"uid", surface ? surface->uid : -1},
        {"source", surface ? surface->source : -1},
        {"frames", surface ? surface->Frames() : 0},
        {"signature", surface ? Signature(surface->Last()) : Json::array()},
    };
}

const Command commands[] = {
    // {"caption": "PIA"}: the camera films a moving test picture with this caption from now on; {"none": true}: there
    // is no camera.
    {"camera",
     [](const Json& arguments) -> Json {
         if (arguments.value("none", false)) {
             VideoDevices::Instance().UseCamera([] { return std::make_unique<NoCamera>(); });
             return nullptr;
         }
         const QString caption = QString::fromStdString(arguments.value("caption", std::string("CAMERA")));
         VideoDevices::Instance().UseCamera([caption] { return std::make_unique<PatternCamera>(caption); });
         return nullptr;
     }},
    // The stage's share surfaces as this client shows them, the shares it watches or sends, and its video engine.
    {"stageVideo",
     [](const Json&) -> Json {
         Json state = {
             {"presenterCam", Surface("agoraCamQuad")},         {"presenterScreen", Surface("agoraScreenShareQuad")},
             {"watcherCam", Surface("WatcherWebcam")},          {"watcherScreen", Surface("WatcherScreen")},
             {"presenterPreview", Surface("LocalWebcamImage")},
         };
         if (const Ref<SlideSyncScript> slides = FindComponent<SlideSyncScript>(Inactive::Include)) {
             state["webcamShared"] = slides->webcamShareStarted;
             state["screenShared"] = slides->screenShareStarted;
         }
         for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
             if (!hub->IsLocal() || !hub->presentationManager)
                 continue;
             const PresentationManager& stage = *hub->presentationManager;
             state["watchingCam"] = stage.localWebcamShareJoin;
             state["watchingScreen"] = stage.localScreenShareJoin;
             state["webcamOn"] = stage.PresenterWebcamOn();
             state["screenOn"] = stage.PresenterScreenOn();
             state["webcamOnAir"] = stage.announcerWebcamShared;
         }
         const AgoraManager* voice = AgoraManager::Find();
         if (const VoiceClient* engine = voice && voice->app ? voice->app->mRtcEngine.get() : nullptr) {
             state["video"] = engine->VideoEnabled();
             state["camera"] = engine->VideoEnabled() && engine->LocalVideoEnabled() && engine->HasCamera();
             state["screenCapture"] = engine->ScreenCapturing();
             state["channel"] = engine->Channel();
         }
         return state;
     }},
};

} // namespace
