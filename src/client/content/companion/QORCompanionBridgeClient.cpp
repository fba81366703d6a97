/*
 * Dresses the scene from the companion service's JSON. A load posts the world and scene names,
 * matches each area of the reply to a scene object and runs its type codes in order. Colours,
 * visibility and click targets take effect at once, while pictures and videos go into one queue
 * that a single worker empties step by step. With tracking on, a second routine polls a change
 * counter and starts further loads, and `CoreList` lets those skip members whose text is
 * unchanged. The scene name, the ready flag and `CoreList` must be set before the routines start,
 * because the loads read them.
 */
#include "client/content/companion/QORCompanionBridgeClient.h"

#include "client/content/companion/CompanionFetch.h"
#include "client/content/companion/PdfLinkChecker.h"
#include "client/content/media/VideoPlayer.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/Layer.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "net/http/Http.h"

#include <QQuickItem>

namespace {

constexpr float kFirstLoadDelay = 1;
constexpr float kCheckSeconds = 10;
// A target farther from the camera than this does not answer a click.
constexpr float kClickReach = 100;
/// A stand slot's target is half the size of the slot.
constexpr float kStandTargetSize = 0.5f;
/// The built-in meshes ("#Rectangle", "#Cube") are 100 units across.
constexpr float kBuiltInMeshSize = 100;
// Appended to an area's object name, so the target of "Door" is "Door#CompanionLinkObject". That
// full name is both the target's object name and its key in `LinkList`, which is how a ray hit
// leads back to its link.
const QString kLinkSuffix = "#CompanionLinkObject";

bool Turkish()
{
    // Asked anew for each code that is applied, so a load uses the language in force at that
    // moment.
    return LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR;
}

bool IsModel(QObject* object)
{
    // Goes by the class name and accepts derived types; null gives false.
    return object && object->inherits("QQuick3DModel");
}

/// An interface picture: the program's `Picture`, or any item that shows an image.
bool IsPicture(QObject* object)
{
    // Both properties must be declared by the item's type. An item with only one of them, or an
    // object of the 3D world, is not a picture.
    return object && object->inherits("QQuickItem") && object->metaObject()->indexOfProperty("sprite") >= 0
           && object->metaObject()->indexOfProperty("image") >= 0;
}

/// The object and everything below it, active or not.
void Walk(GameObject object, const std::function<void(GameObject)>& visit)
{
    // The object itself comes before its children, so a visit also reaches an area that has no
    // children.
    visit(object);
    for (const GameObject& child : object.Children())
        Walk(child, visit);
}

/// A model stops being drawn, and a picture being shown, without its object going inactive.
void SetShown(GameObject object, bool shown)
{
    // Showing writes full opacity, so a partial value that the object had before it was hidden is
    // not brought back.
    object.SetProperty("opacity", shown ? 1.0 : 0.0);
}

/// Runs one effect; what the scene lacks for it (a renderer, a picture) ends that effect only.
template <class Effect>
void Attempt(const QString& what, Effect&& effect)
{
    // Only exceptions thrown while `effect` runs are caught. Work that it merely queues fails
    // later, in the download worker.
    try {
        effect();
    } catch (const std::exception& failure) {
        Log::Warning("[Companion] " + what + " not applied: " + failure.what());
    }
}

/// The colour property of a material by its shader name, on the material itself, for a colour that every model
/// that shares the material shows.
void SetSharedColor(QObject& material, const QString& property, const QColor& color)
{
    // Names outside the table lose their first character and get a small second one: "_Color2"
    // becomes "color2". Both "_MainColor" and "_Color" end at "baseColor".
    static const QHash<QString, QByteArray> standard = {{"_MainColor", "baseColor"}, {"_Color", "baseColor"}};
    const QByteArray name = standard.value(property, (property.mid(1, 1).toLower() + property.mid(2)).toLatin1());
    // The property is read first because setting an undeclared name on a QObject would add a
    // dynamic property that nothing draws. A material without this colour is left as it is, with
    // no error.
    const QVariant current = material.property(name);
    if (!current.isValid())
        return;
    // A vector property takes red, green and blue only, so the opacity of the colour is dropped
    // there.
    if (current.typeId() == QMetaType::QVector3D)
        material.setProperty(name, QVector3D(color.redF(), color.greenF(), color.blueF()));
    else
        material.setProperty(name, color);
}

bool HasProperty(QObject* material, const QString& property)
{
    // Only these three shader names can be found; add a name here before testing for it. A null
    // material gives false.
    static const QHash<QString, QByteArray> standard = {
        {"_MainColor", "baseColor"}, {"_MainTex", "baseColorMap"}, {"_EmissionMap", "emissiveMap"}};
    return material && material->metaObject()->indexOfProperty(standard.value(property)) >= 0;
}

} // namespace

QString QORCompanionBridgeClient::DynamicRoomSceneID()
{
    // An empty result makes `OnStart` fall back to the player's scene id.
    if (!PlayerInfoClass::scenesDataArray)
        return {};
    // The kinds are compared as text, and the first matching room in the map's order wins.
    const QString kind = QString::number(PlayerInfoClass::dynamicRoomSceneType);
    for (const auto& [roomID, record] : *PlayerInfoClass::scenesDataArray) {
        const Json& index = Member(record, "sceneIndex");
        // An entry without a scene kind ends the search with nothing chosen.
        if (index.is_null())
            return {};
        if (TextOf(index) == kind)
            return roomID;
    }
    return {};
}

void QORCompanionBridgeClient::OnCreate()
{
    // Paths such as "world/loadSceneData" are appended to this text directly, so the address has
    // to end with a slash.
    companionServiceURL = ConfigObject::Shared().NearestAdresses().companionServiceURL;
    if (PlayerInfoClass::isDynamicRoomSystemActivated)
        sceneUniqueIdcanBeUseForCurrentScene = DynamicRoomSceneID();
}

void QORCompanionBridgeClient::OnStart()
{
    if (!ConfigObject::Shared().companionSystemEnabled) {
        Remove();
        return;
    }
    worldName = PlayerInfoClass::worldName;
    Log::Warning("WORLD: " + worldName);

    CompanionUsingStands.clear();
    // Must be set before the load routine tests it: a load that finds it false sends no request,
    // yet still reports itself done.
    isReady = true;
    StartRoutine(findCamera());
    LinkList.clear();
    // Created before the first load so that what this load applies is remembered. While it is
    // null, `Differs` is true for every member and `Remember` does nothing.
    if (Beta10Sec)
        CoreList.emplace();

    // The start scene is always requested as "Launcher", whatever its own name. Elsewhere a
    // dynamic room's id takes precedence, unless it is blank.
    const QString scene = Scenes::ActiveName();
    isLauncherModeActive = scene == "Launcher" || scene == "LauncherVR" || scene == Scenes::StartScene();
    if (isLauncherModeActive)
        sceneName = "Launcher";
    else if (!PlayerInfoClass::isDynamicRoomSystemActivated || sceneUniqueIdcanBeUseForCurrentScene.trimmed().isEmpty())
        sceneName = PlayerInfoClass::sceneUniqueID;
    else
        sceneName = sceneUniqueIdcanBeUseForCurrentScene;

    StartRoutine(QORBridgeLoadSceneData());
    // The first check comes after ten seconds with a counter of 0. If the service then answers 7,
    // a second load runs, and it passes over the tracked members that the first one applied.
    if (Beta10Sec)
        StartRoutine(QORBridgeCheckUpdate());
}

Routine QORCompanionBridgeClient::QORBridgeLoadSceneData()
{
    // This delay precedes reloads too, not just the first load.
    co_await Seconds(kFirstLoadDelay);
    if (isReady) {
        const Reply reply = co_await Http::PostForm(companionServiceURL + "world/loadSceneData",
                                                    {{"worldName", worldName}, {"sceneName", sceneName}});
        if (reply.Failed()) {
            Log::Warning(reply.Text());
            Log::Warning("hata");
        } else {
            // Parsing with exceptions turned off yields a discarded value for broken JSON. That is
            // not an object, so a garbled reply applies nothing and the routine still reaches its
            // end.
            const Json areas = Json::parse(reply.body.toStdString(), nullptr, false);
            if (areas.is_object()) {
                for (const auto& [member, value] : areas.items()) {
                    const QString name = QString::fromStdString(member);
                    if (IsSceneLevelMember(name))
                        continue;
                    // An active object is preferred; the second search lets an area that is
                    // currently inactive still be dressed.
                    GameObject area = GameObject::Find(name);
                    if (!area) {
                        area = GameObject::Find(name, Inactive::Include);
                        if (area)
                            Log::Info("[Companion] Null object recovered and matched as -> " + name);
                    }
                    const std::optional<CompanionAreaRecord> record = CompanionAreaRecord::Read(value);
                    if (!record)
                        continue;
                    // With tracking, an area without an object is skipped whole. Without tracking
                    // it goes on to `ApplyArea`, where each code deals with the null object
                    // itself.
                    if (CoreList) {
                        if (!area)
                            continue;
                        if (!CoreList->contains(area.Name())) {
                            // Each member starts as empty text. A first real value therefore
                            // differs and is applied, while a member that is empty in the record
                            // counts as applied already: an empty link makes no click target.
                            auto& fresh = (*CoreList)[area.Name()];
                            for (const char* field : CompanionAreaRecord::kMembers)
                                fresh[field] = QString();
                        }
                    }
                    ApplyArea(name, area, *record);
                }
            }
        }
    }
    // The worker starts once, after the first load has gone through its areas, and also when that
    // load failed. Later loads only add to the queue that it is already reading.
    if (!workerRunning) {
        workerRunning = true;
        StartRoutine(DownloadWorker());
    }
    // Emitted once, even if reloads follow. It tells that the areas have been gone through, not
    // that their pictures have arrived.
    if (!isCompanionLoadDone) {
        isCompanionLoadDone = true;
        emit loadDone();
    }
}

Routine QORCompanionBridgeClient::QORBridgeCheckUpdate()
{
    for (;;) {
        co_await Seconds(kCheckSeconds);
        if (!isReady)
            continue;
        const Reply reply = co_await Http::PostForm(companionServiceURL + "world/checkUpdates",
                                                    {{"worldName", worldName},
                                                     {"sceneName", sceneName},
                                                     {"lastCheckUpdateValue", QString::number(lastCheckUpdateValue)}});
        if (reply.Failed()) {
            Log::Warning(reply.Text());
            Log::Warning("hata");
            continue;
        }
        // An unreadable counter is passed over until the next check. Any other value counts as a
        // change, a lower one included.
        const std::optional<qint32> counter = ReadChangeCounter(reply.Text());
        if (counter && *counter != lastCheckUpdateValue) {
            // Taken over before the load starts, so one change of the counter starts one load,
            // whatever the outcome of that load.
            lastCheckUpdateValue = *counter;
            StartRoutine(QORBridgeLoadSceneData());
        }
    }
}

bool QORCompanionBridgeClient::Differs(const QString& areaName, const QString& member, const QString& text) const
{
    // The area plays no part because `appliedBefore` already holds the record of the area being
    // applied. Call this only from within `ApplyArea`.
    Q_UNUSED(areaName);
    if (!CoreList)
        return true;
    const auto found = appliedBefore.find(member);
    return found == appliedBefore.end() || found->second != text;
}

void QORCompanionBridgeClient::Remember(const QString& areaName, const QString& member, const QString& text)
{
    // Writes to `CoreList` and not to the snapshot that `Differs` reads, so the new text counts
    // from the next load on.
    if (CoreList)
        (*CoreList)[areaName][member] = text;
}

void QORCompanionBridgeClient::ApplyArea(const QString& areaName, GameObject area, const CompanionAreaRecord& record)
{
    // The load creates its `CoreList` entries under the object's own name, so the same name has to
    // serve as the key here.
    const QString key = area ? area.Name() : areaName;
    // With codes "1,2" and a new image link, code 1 remembers the link, yet code 2 still compares
    // with the old text and queues its own download. Nothing in this method suspends, which keeps
    // another load from replacing the snapshot midway; an await added here would end that.
    appliedBefore = CoreList && CoreList->contains(key) ? CoreList->at(key) : std::map<QString, QString>{};
    for (const QString& code : record.Codes()) {
        // A `return` inside this block ends the current code only, and the loop goes on with the
        // next. A code that matches no branch does nothing.
        Attempt("Code " + code + " of " + areaName, [&] {
            const bool turkish = Turkish();
            const QString imageMember = CompanionAreaRecord::ImageMember(turkish);
            const QString image = record.Get(imageMember);
            // The link is remembered as it is queued, before its download. With tracking, later
            // loads do not queue the same link again, whatever became of the download.
            const auto picture = [&](auto&& queue) {
                if (IsUnset(image) || !Differs(key, imageMember, image))
                    return;
                queue();
                Remember(key, imageMember, image);
            };
            if (code == "0") {
                picture([&] {
                    // Recorded only without tracking, and only for the language in use. An unset
                    // image never gets here, so an earlier link stays.
                    if (isLauncherModeActive && !CoreList && area) {
                        if (area.Name() == "Image_BG")
                            (turkish ? LauncherBGLinkTR : LauncherBGLinkENG) = image;
                        else if (area.Name() == "Image_BG2")
                            (turkish ? LauncherBGLink2TR : LauncherBGLink2ENG) = image;
                    }
                    SetImage(area, image);
                });
            } else if (code == "1" || code == "3") {
                picture([&] { SetTexture(area, image); });
            } else if (code == "2") {
                picture([&] { SetScrollTexture(area, image); });
            } else if (code == "14") {
                // Never tracked: every load fetches it again.
                if (record.Get("appliedAreaIsEmissionActive") != "false" && !IsUnset(image))
                    SetTextureWithEmission(area, image);
            } else if (code == "4" || code == "5") {
                const QString videoMember = CompanionAreaRecord::VideoMember(turkish);
                const QString video = record.Get(videoMember);
                if (!IsUnset(video) && Differs(key, videoMember, video)) {
                    SetVideo(area, video);
                    Remember(key, videoMember, video);
                }
            } else if (code == "6" || code == "8") {
                ApplyMaterialColors(key, area, record);
            } else if (code == "7" || code == "9") {
                const QString text = record.Get("appliedAreaUIColor");
                if (IsUnset(text))
                    return;
                const std::optional<QColor> color = ReadColorText(text);
                if (!color)
                    throw std::runtime_error("the interface colour cannot be read: " + text.toStdString());
                if (!Differs(key, "appliedAreaUIColor", text))
                    return;
                // Throwing here skips `Remember`, so the next load tries this colour again.
                if (!IsPicture(area))
                    throw std::runtime_error("the area has no interface image");
                Picture(area).SetColor(*color);
                Remember(key, "appliedAreaUIColor", text);
            } else if (code == "10" || code == "11") {
                const QString text = record.Get("appliedAreaVisibility");
                if (IsUnset(text) || !Differs(key, "appliedAreaVisibility", text))
                    return;
                const std::optional<bool> visible = ReadTruth(text);
                if (!visible)
                    return;
                if (!area)
                    throw MissingReference();
                *visible ? SetVisibleTrue(area) : SetVisibleFalse(area);
                Remember(key, "appliedAreaVisibility", text);
            } else if (code == "12") {
                MakeClickTarget(key, area, record, false);
            } else if (code == "15") {
                const QString link = record.Get("appliedAreaLink").trimmed();
                // These conditions guard only the marking of the stand; the click target below is
                // attempted either way.
                if (!IsUnset(link) && !link.isEmpty() && area) {
                    if (const Ref<PdfLinkChecker> checker = area.Get<PdfLinkChecker>())
                        checker->isActive = true;
                    const GameObject stand = area.Parent();
                    // Several slots may share a parent, which is listed once.
                    if (stand && std::ranges::find(CompanionUsingStands, stand) == CompanionUsingStands.end())
                        CompanionUsingStands.push_back(stand);
                }
                MakeClickTarget(key, area, record, true);
            }
        });
    }
}

void QORCompanionBridgeClient::ApplyMaterialColors(const QString& areaName, GameObject area,
                                                   const CompanionAreaRecord& record)
{
    // The exact text "true" is needed; anything else colours through the mesh.
    const bool shared = record.Get("appliedIsSharedMaterial") == "true";
    const auto apply = [&](const QString& member, const QString& property) {
        const QString text = record.Get(member);
        if (IsUnset(text))
            return;
        const std::optional<QColor> color = ReadColorText(text);
        if (!color)
            throw std::runtime_error("the colour " + member.toStdString() + " cannot be read: " + text.toStdString());
        if (!Differs(areaName, member, text))
            return;
        if (!IsModel(area))
            throw std::runtime_error("the area has no mesh renderer");
        const Mesh mesh(area);
        QString name = property;
        // A material without a base colour is addressed by the name "_Color" instead.
        if (property == "_MainColor" && !HasProperty(mesh.Material(), "_MainColor"))
            name = "_Color";
        if (shared) {
            QObject* material = mesh.Material();
            if (!material)
                throw MissingReference();
            SetSharedColor(*material, name, *color);
        } else {
            mesh.SetColor(name, *color);
        }
        Remember(areaName, member, text);
    };
    apply("appliedAreaMainColor", "_MainColor");
    apply("appliedAreaColor2", "_Color2");
    apply("appliedAreaColor3", "_Color3");
}

void QORCompanionBridgeClient::MakeClickTarget(const QString& areaName, GameObject area,
                                               const CompanionAreaRecord& record, bool small)
{
    // Leaves before the link is remembered, so a load that finds the area visible again still sees
    // the link as new.
    if (record.Get("appliedAreaVisibility") == "false")
        return;
    const QString link = record.Get("appliedAreaLink");
    if (!Differs(areaName, "appliedAreaLink", link))
        return;
    if (!area)
        throw MissingReference();
    const QString name = area.Name() + kLinkSuffix;
    // An existing target keeps its place and size, and only the link behind it changes.
    if (LinkList.contains(name)) {
        LinkList[name] = link;
        Remember(areaName, "appliedAreaLink", link);
        return;
    }
    if (area.Property("x").isValid() && qobject_cast<QQuickItem*>(static_cast<QObject*>(area)))
        throw std::runtime_error("click targets go over objects of the world, not of the interface");

    // Created beside the area, under the same parent, so that the copied local position and scale
    // mean the same for both.
    const GameObject target = GameObject::Create(name, area.Parent());
    target.SetLocalPosition(area.LocalPosition());
    target.SetLocalScale(area.LocalScale());
    target.SetRotation(area.Rotation());
    target.SetLayer(Layer::CompanionLinkObj);
    const Ref<BoxCollider> box = target.Add<BoxCollider>();
    // A collider reads its shape as it is enabled, and a new one is enabled at once.
    box->SetEnabled(false);
    // A trigger, so that nobody walks into a target that nobody sees.
    box->isTrigger = true;
    // The target is a cube in the area's own space: as wide as a built-in mesh, or a metre for a shape in metres.
    const QString source = static_cast<QObject*>(area)->property("source").toString();
    // A "#Rectangle" gives 100, or 50 as a stand slot; a mesh from a file gives 1, or 0.5. The
    // scale copied from the area then stretches the box to the area's size.
    const float extent = (source.startsWith('#') ? kBuiltInMeshSize : 1) * (small ? kStandTargetSize : 1);
    box->size = QVector3D(extent, extent, extent);
    box->SetEnabled(true);
    LinkList[name] = link;
    Remember(areaName, "appliedAreaLink", link);
}

void QORCompanionBridgeClient::SetVisible(GameObject area, bool visible)
{
    Attempt("The seats' visibility", [&] {
        // Seats are switched off as whole objects, unlike the parts below. The search has to
        // include inactive ones, or hidden seats could not be shown again.
        for (const Ref<SeatObjScript>& seat : area.GetAllInChildren<SeatObjScript>(Inactive::Include))
            seat->Object().SetActive(visible);
    });
    Walk(area, [&](GameObject object) {
        Attempt("A part's visibility", [&] {
            // Models with these two names keep their opacity in both directions.
            if (IsModel(object) && object.Name() != "SeatTrigger"
                && object.Name() != "GO_QORCompanion_IdentifierManager_Helper")
                SetShown(object, visible);
            else if (IsPicture(object))
                SetShown(object, visible);
            if (const Ref<SkinnedMesh> skinned = object.Get<SkinnedMesh>())
                skinned->SetRendered(visible);
        });
    });
}

void QORCompanionBridgeClient::Queue(StepKind kind, GameObject area, const QString& link)
{
    // Queuing checks neither the object nor its type; the step does that when it runs.
    downloadQueue.push_back({kind, area, link});
}

Routine QORCompanionBridgeClient::DownloadWorker()
{
    for (;;) {
        if (downloadQueue.empty()) {
            // Without this wait an empty queue would keep the loop spinning and never hand control
            // back.
            co_await NextFrame();
            continue;
        }
        // Taken off the queue before it runs, so a failing step is not repeated and loads may
        // append while this one is suspended.
        DownloadStep step = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        try {
            // Waiting for each step keeps the queue's order: of two pictures for the same slot,
            // the one queued later stays.
            co_await RunStep(std::move(step));
        } catch (const std::exception& failure) {
            Log::Warning(QString("[Companion] A download step failed: ") + failure.what());
        }
    }
}

Routine QORCompanionBridgeClient::RunStep(DownloadStep step)
{
    // Drawn for each step, so a link that is queued again gets a new address.
    const int number = Random::Range(100000, 999999);
    if (step.kind == StepKind::Video) {
        const Ref<VideoPlayer> player = step.object ? step.object.Get<VideoPlayer>() : Ref<VideoPlayer>();
        if (!player)
            throw std::runtime_error("the area has no video player");
        player->source = VideoPlayer::Source::Url;
        player->url = CacheBusted(step.link, true, number);
        player->SetDirectAudioVolume(0, 0);
        player->isLooping = true;
        player->Play();
        // The worker goes on after one frame and does not wait for the video to load.
        co_await NextFrame();
        co_return;
    }

    const CompanionFetch::Picture fetched = co_await CompanionFetch::GetPicture(CacheBusted(step.link, false, number));
    // A failed download is logged and ends the step normally; the area keeps the picture it has.
    if (fetched.image.isNull()) {
        const QString line = "Kritik hata" + fetched.error;
        step.kind == StepKind::TextureWithEmission ? Log::Info(line) : Log::Warning(line);
        co_return;
    }
    // The checks below run after the download because the object was not examined when the step
    // was queued.
    const GameObject area = step.object;
    switch (step.kind) {
    case StepKind::Image:
        Attempt("A picture", [&] {
            if (!IsPicture(area))
                throw std::runtime_error("the area has no interface image");
            Picture(area).SetImage(fetched.image);
        });
        break;
    case StepKind::Texture:
        Attempt("A texture", [&] {
            if (!IsModel(area))
                throw std::runtime_error("the area has no mesh renderer");
            Mesh(area).SetTexture("_MainTex", fetched.image);
        });
        break;
    case StepKind::ScrollTexture:
        Attempt("A scrolling texture", [&] {
            if (!IsModel(area))
                throw std::runtime_error("the area has no mesh renderer");
            // A slot of its own, so this picture does not replace the one that codes 1 and 3 put
            // in "_MainTex".
            Mesh(area).SetTexture("_HoloEffectTex", fetched.image);
        });
        break;
    case StepKind::TextureWithEmission: {
        // A missing object ends this step without a message, while a wrong type throws to the
        // worker, which logs it.
        if (!area)
            co_return;
        if (!IsModel(area))
            throw std::runtime_error("the area has no mesh renderer");
        const Mesh mesh(area);
        mesh.SetTexture("_MainTex", fetched.image);
        if (HasProperty(mesh.Material(), "_EmissionMap"))
            mesh.SetTexture("_EmissionMap", fetched.image);
        break;
    }
    case StepKind::Video: break;
    }
}

Routine QORCompanionBridgeClient::findCamera()
{
    // Tries once a frame. A tagged object without a lens leaves the reference null, and the search
    // goes on.
    while (!playerCamera) {
        if (const GameObject camera = GameObject::FindWithTag("playerCamera"))
            playerCamera = camera.Get<CameraLens>();
        co_await NextFrame();
    }
    // Clicks are ignored until this point, since a ray needs the camera.
    clickPermission = true;
}

void QORCompanionBridgeClient::OnFrame()
{
    HandleLinkClick();
}

void QORCompanionBridgeClient::HandleLinkClick()
{
    if (!clickPermission || !playerCamera)
        return;
    // At most one point a frame: the mouse button comes first, then the first touch that began in
    // this frame.
    std::optional<QVector2D> point;
    if (Input::MouseButtonDown(Qt::LeftButton))
        point = Input::MousePosition();
    for (const Touch& touch : Input::Touches())
        if (!point && touch.phase == Touch::Phase::Began)
            point = touch.position;
    if (!point)
        return;
    // The mask limits the ray to click targets, so walls and other objects in front do not stop a
    // click.
    const std::optional<RayHit> hit =
        Physics::Raycast(playerCamera->ScreenPointToRay(*point), kClickReach, MaskOf(Layer::CompanionLinkObj));
    if (!hit || !hit->object)
        return;
    const auto found = LinkList.find(hit->object.Name());
    // Targets are also made for the unset text "null", and a click on one of those ends here.
    if (found == LinkList.end() || IsUnset(found->second) || found->second.trimmed().isEmpty())
        return;
    Device::Current().OpenLink(found->second);
}
