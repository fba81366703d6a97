/*
 * Reports what the companion bridge holds and how the objects it dressed look now. Companion
 * gathers the shared colours and background links, adds the bridge's own state if one exists, and
 * calls Area for each name the journey asks about. Area looks at which properties and components
 * an object has and adds only the entries that apply. Pictures and textures are reduced to short
 * digests, so a journey can tell whether one changed without receiving its pixels.
 */
#include "client/content/companion/PdfLinkChecker.h"
#include "client/content/companion/QORCompanionBridgeClient.h"
#include "client/content/media/VideoPlayer.h"
#include "client/startup/theme/UIColorObject.h"
#include "driver/Command.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widgets.h"

#include <QCryptographicHash>
#include <QtQuick3D/QQuick3DTextureData>

namespace {

/// A short digest of the pixels of a material's texture; empty when it has none.
QString TextureDigest(QObject* material, const char* property)
{
    // Each step of the chain may be null: no material, no texture in that property, or a texture
    // whose data is of another type. All of them end in the empty digest.
    const QObject* texture = material ? material->property(property).value<QObject*>() : nullptr;
    const auto* data =
        texture ? qobject_cast<QQuick3DTextureData*>(texture->property("textureData").value<QObject*>()) : nullptr;
    if (!data)
        return {};
    // The 16 bytes of the MD5 make 32 hex digits, of which the first 8 are kept: enough to tell
    // pictures apart, not to prove them equal.
    return QCryptographicHash::hash(data->textureData(), QCryptographicHash::Md5).toHex().left(8);
}

Json Area(const QString& name)
{
    const GameObject area = GameObject::Find(name, Inactive::Include);
    // The requested name still appears in the report, with null as its value.
    if (!area)
        return nullptr;
    const QObject* raw = area;
    Json report = {{"opacity", raw->property("opacity").toFloat()}};
    // An object with a "sprite" property is reported as a flat picture and returns early, so it
    // never gets the texture, video, pdf or screen entries below.
    if (raw->property("sprite").isValid()) {
        const Picture picture(area);
        // The digest covers the raw bytes in memory, row padding included, so the same picture in
        // another pixel format gives a different digest. The named image must outlive the
        // QByteArray's reading of its bits.
        const QImage image = picture.Image();
        report["image"] =
            image.isNull()
                ? QString()
                : QString(QCryptographicHash::hash(
                              QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                              QCryptographicHash::Md5)
                              .toHex()
                              .left(8));
        report["color"] = picture.Color().name(QColor::HexArgb);
        return report;
    }
    if (raw->property("materials").isValid()) {
        const Mesh mesh(area);
        QObject* material = mesh.Material();
        report["texture"] = TextureDigest(material, "baseColorMap");
        report["scroll"] = TextureDigest(material, "holoEffectTex");
        report["emission"] = TextureDigest(material, "emissiveMap");
        report["color"] = mesh.Color("_MainColor").name(QColor::HexArgb);
    }
    if (const Ref<VideoPlayer> video = area.Get<VideoPlayer>())
        report["video"] = {{"url", video->url},
                           {"playing", video->IsPlaying()},
                           {"looping", video->isLooping},
                           {"volume", video->DirectAudioVolume()}};
    if (const Ref<PdfLinkChecker> checker = area.Get<PdfLinkChecker>())
        report["pdf"] = checker->isActive;
    // Where it shows, in window pixels from the top left.
    if (const Ref<CameraLens> lens = CameraLens::Main()) {
        const QVector3D at = lens->WorldToScreen(area.Position());
        // WorldToScreen counts y from the bottom, so it is taken from the screen height: on a
        // screen 720 high, 700 becomes 20. The third number is passed on unchanged from
        // WorldToScreen.
        report["screen"] = {at.x(), Screen::Size().y() - at.y(), at.z()};
    }
    return report;
}

/// The companion bridge of the scene and what it dressed: {"areas": [names]} reports on those objects.
Json Companion(const Json& arguments)
{
    const Ref<QORCompanionBridgeClient> bridge = FindComponent<QORCompanionBridgeClient>(Inactive::Include);
    const UIColor& colors = UIColorObject::Shared().color;
    using Bridge = QORCompanionBridgeClient;
    Json report = {{"colors", {colors.color.name(), colors.outlineColor.name(), colors.highlightColor.name()}},
                   {"backgrounds", {{"TR", Bridge::LauncherBGLinkTR}, {"EN", Bridge::LauncherBGLinkENG}}}};
    // Without a bridge in the scene the "bridge" key is left out altogether, while colours,
    // backgrounds and areas are still reported.
    if (bridge) {
        Json links = Json::object();
        for (const auto& [target, link] : bridge->LinkList)
            links[target.toStdString()] = link;
        Json stands = Json::array();
        for (const GameObject& stand : bridge->CompanionUsingStands)
            stands.push_back(stand.Name());
        report["bridge"] = {{"scene", bridge->sceneName},
                            {"loaded", bridge->isCompanionLoadDone},
                            {"clicks", bridge->clickPermission},
                            {"camera", bridge->playerCamera ? bridge->playerCamera->Object().Name() : QString()},
                            {"counter", bridge->lastCheckUpdateValue},
                            {"queued", bridge->downloadQueue.size()},
                            {"links", links},
                            {"stands", stands}};
    }
    Json areas = Json::object();
    // The check must come first, because operator[] on a const Json needs the key to exist.
    // Without "areas" the report carries an empty object.
    if (arguments.contains("areas"))
        for (const Json& name : arguments["areas"])
            areas[name.get<std::string>()] = Area(TextOf(name));
    report["areas"] = areas;
    return report;
}

const Command command{"companion", Companion};

} // namespace
