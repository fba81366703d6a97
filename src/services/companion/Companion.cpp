/*
 * Serves the look of each scene from a JSON file that is read anew for every request. Register
 * first writes the sample dressing if the file is missing, then adds the routes. A request goes
 * through ReadDressing, WorldOf and Member, which give null for whatever is absent, so a route has
 * to handle only one kind of miss. Pictures in the file are named with a media token, which
 * ResolveMedia replaces in the reply. The sample pictures themselves are SVG texts built in memory
 * by Media, and no file holds them.
 */
#include "services/companion/Companion.h"

#include "services/core/HttpService.h"
#include "services/core/SampleEvent.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace {

using Method = QHttpServerRequest::Method;

// The token counts only at the start of a text, and its slash is part of it, so the address put in
// its place must end in one.
constexpr const char* kMediaToken = "${media}/";

/// A member of an object; null when `json` is no object or lacks the key.
const Json& Member(const Json& json, const QString& key)
{
    // One shared null lets a miss return a reference too, so lookups can be nested and give null
    // whichever level is absent. A hit refers into `json`, which must therefore outlive the
    // result.
    static const Json none;
    if (!json.is_object())
        return none;
    const auto found = json.find(key.toStdString());
    return found == json.end() ? none : *found;
}

/// The members of an area's record, in the order the clients read them. Unset ones are the text "null".
const char* const kMembers[] = {
    "appliedAreaTypes",
    "appliedAreaType",
    "appliedAreaVisibility",
    "appliedAreaLink",
    "appliedAreaFileVideoTR",
    "appliedAreaFileVideoENG",
    "appliedAreaFileImgTR",
    "appliedAreaFileImgENG",
    "appliedAreaUIColor",
    "appliedAreaMainColor",
    "appliedAreaColor2",
    "appliedAreaColor3",
    "appliedIsSharedMaterial",
    "appliedAreaResFileImgTR",
    "appliedAreaResFileImgENG",
    "appliedAreaResFileVideoTR",
    "appliedAreaResFileVideoENG",
    "appliedAreaSizeFileImgTR",
    "appliedAreaSizeFileImgENG",
    "appliedAreaSizeFileVideoTR",
    "appliedAreaSizeFileVideoENG",
    "appliedAreaIsEmissionActive",
};

/// A record with every member unset but those given.
Json Area(std::initializer_list<std::pair<const char*, const char*>> set)
{
    Json record = Json::object();
    // All members are filled in first, so a record always has the full set and the given values
    // overwrite the text "null".
    for (const char* member : kMembers)
        record[member] = "null";
    for (const auto& [member, value] : set)
        record[member] = value;
    return record;
}

Json Picture(const char* types, const char* turkish, const char* english,
             std::initializer_list<std::pair<const char*, const char*>> more = {})
{
    // The types and the two pictures are set after `more` and win over the same members in it. The
    // file name "logo.svg" is stored as "${media}/logo.svg".
    Json record = Area(more);
    record["appliedAreaTypes"] = types;
    record["appliedAreaFileImgTR"] = std::string(kMediaToken) + turkish;
    record["appliedAreaFileImgENG"] = std::string(kMediaToken) + english;
    return record;
}

/// The scene-level members that precede the areas of a load reply.
Json SceneHeader()
{
    // The numbers are texts here, not JSON numbers. This header is also the whole load reply for a
    // scene that has no record.
    return {{"scenePermittedImageTypes", "png,jpg,svg"},
            {"scenePermittedVideoTypes", "mp4,webm"},
            {"sceneMaxImageSize", "8388608"},
            {"sceneMaxVideoSize", "67108864"},
            {"sceneChangesInt", "0"}};
}

/// The sample event's dressing: the start screens and the foyer of the world "live".
Json SampleDressing()
{
    // The header is stored inside the scene, beside its areas, because loadSceneData adds nothing
    // to a scene it finds.
    Json launcher = SceneHeader();
    launcher["Image_BG"] = Picture("0", "launcher-tr.svg", "launcher-en.svg");
    launcher["Launcher_Logo"] = Picture("0", "logo.svg", "logo.svg");
    launcher["Launcher_Accent"] =
        Area({{"appliedAreaTypes", "9"}, {"appliedAreaUIColor", "RGBA(0.957, 0.635, 0.380, 1.000)"}});
    Json foyer = SceneHeader();
    foyer["Banner_Welcome"] =
        Picture("1,12", "welcome-tr.svg", "welcome-en.svg", {{"appliedAreaLink", "https://quorlin.test/live/program"}});
    foyer["Banner_Sponsor"] = Picture("3", "sponsor-tr.svg", "sponsor-en.svg");
    foyer["Banner_Schedule"] = Picture("14", "schedule-tr.svg", "schedule-en.svg");
    foyer["HoloStrip"] = Picture("2", "holo.svg", "holo.svg");
    foyer["Foyer_Canopy"] = Area({{"appliedAreaTypes", "8"},
                                  {"appliedAreaMainColor", "RGBA(0.424, 0.361, 0.906, 1.000)"},
                                  {"appliedAreaColor2", "RGBA(0.992, 0.475, 0.659, 1.000)"}});
    foyer["Foyer_Sponsor_Kiosk"] = Area({{"appliedAreaTypes", "11,13"}, {"appliedAreaVisibility", "true"}});
    foyer["InfoStand_Brochure"] =
        Area({{"appliedAreaTypes", "15"}, {"appliedAreaLink", "https://quorlin.test/live/brochure.pdf"}});
    Json live = {{"colors", {{"Color", "E76F51"}, {"outlineColor", "F4A261"}, {"highlightColor", "F7B58A"}}},
                 {"scenes", {{"Launcher", launcher}, {"foyer", foyer}}}};
    // The doubled braces matter: a list of pairs becomes an object, whereas a single pair in one
    // set of braces would become a two-element array. The nesting must match the lookups in
    // Register: worlds, world name, then "colors" or "scenes", then scene name.
    return {{"worlds", {{SampleEvent::kWorld.toStdString(), live}}}};
}

QString Escaped(QString text)
{
    // The ampersand goes first; otherwise "<" would become "&lt;" and then "&amp;lt;". Quotes are
    // left alone, so the result suits text between tags, not an attribute value.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

/// A rounded banner: a ground, a band of the accent colour, a heading and a line under it.
QByteArray Banner(int width, int height, const QString& ground, const QString& accent, const QString& heading,
                  const QString& line)
{
    // Each arg call fills the lowest marker still left, so the calls must follow the numbering.
    // For 1280 by 220, whole-number division gives a band 36 high at y 184 and a circle of radius
    // 55 at 1207,73; the heading sits at y 110 in size 75, the line at y 167 in size 35. A heading
    // must not contain a percent sign followed by a digit, because the later calls would take it
    // for a marker.
    return QString(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)"
               R"(<rect width="%1" height="%2" rx="36" fill="%3"/>)"
               R"(<rect y="%5" width="%1" height="%6" fill="%4"/>)"
               R"(<circle cx="%7" cy="%8" r="%9" fill="%4" opacity="0.35"/>)"
               R"(<text x="64" y="%10" font-family="Inter" font-weight="700" font-size="%11" fill="#FFFFFF">%12</text>)"
               R"(<text x="64" y="%13" font-family="Inter" font-size="%14" fill="#FFFFFF" opacity="0.9">%15</text>)"
               "</svg>")
        .arg(width)
        .arg(height)
        .arg(ground, accent)
        .arg(height - height / 6)
        .arg(height / 6)
        .arg(width - height / 3)
        .arg(height / 3)
        .arg(height / 4)
        .arg(height * 0.5, 0, 'f', 0)
        .arg(height * 0.34, 0, 'f', 0)
        .arg(Escaped(heading))
        .arg(height * 0.76, 0, 'f', 0)
        .arg(height * 0.16, 0, 'f', 0)
        .arg(Escaped(line))
        .toUtf8();
}

QByteArray Logo()
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)"
           R"(<circle cx="128" cy="128" r="120" fill="#FFFFFF"/><circle cx="128" cy="128" r="84" fill="#E76F51"/>)"
           R"(<path d="M84 150 L128 78 L172 150 Z" fill="#FFFFFF"/></svg>)";
}

/// The start screens' backdrop: a deep gradient with soft rings, and the event's name in a corner.
QByteArray Backdrop(const QString& caption)
{
    // The raw strings need the "svg" delimiter because the fill url(#g) is followed by a quote,
    // and that pair of characters would end a plain raw string.
    return QString(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="900" viewBox="0 0 1600 900">)svg"
               R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)svg"
               R"svg(<stop offset="0" stop-color="#1B2A3A"/><stop offset="1" stop-color="#3A2440"/></linearGradient></defs>)svg"
               R"svg(<rect width="1600" height="900" fill="url(#g)"/>)svg"
               R"svg(<circle cx="1380" cy="160" r="260" fill="#E76F51" opacity="0.18"/>)svg"
               R"svg(<circle cx="1480" cy="720" r="180" fill="#F4A261" opacity="0.14"/>)svg"
               R"svg(<circle cx="180" cy="820" r="320" fill="#2A9D8F" opacity="0.12"/>)svg"
               R"svg(<circle cx="1380" cy="160" r="150" fill="none" stroke="#F4A261" stroke-width="6" opacity="0.35"/>)svg"
               R"svg(<text x="1560" y="860" text-anchor="end" font-family="Inter" font-weight="700" font-size="34" )svg"
               R"svg(fill="#FFFFFF" opacity="0.55">%1</text></svg>)svg")
        .arg(Escaped(caption))
        .toUtf8();
}

/// Soft stripes that the holographic strip scrolls.
QByteArray Stripes()
{
    QString stripes;
    // Stripes 32 wide start every 64, from 0 to 448, so the last ends at 480 and 32 of ground
    // remain up to 512. With an even number of stripes in two colours, copies laid side by side
    // continue the pattern without a seam.
    for (int i = 0; i < 8; ++i)
        stripes += QString(R"(<rect x="%1" width="32" height="128" fill="%2"/>)")
                       .arg(i * 64)
                       .arg(i % 2 ? "#A29BFE" : "#81ECEC");
    return (R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="128"><rect width="512" height="128" )"
            R"(fill="#6C5CE7"/>)"
            + stripes + "</svg>")
        .toUtf8();
}

/// The banners of the sample event, by file name.
const std::map<QString, QByteArray>& Media()
{
    // Built on the first call and kept for the life of the program. Every file name that
    // SampleDressing uses needs an entry here, since Register makes its media routes from these
    // keys.
    static const std::map<QString, QByteArray> media = {
        {"launcher-en.svg", Backdrop("Quorlin Live · welcome")},
        {"launcher-tr.svg", Backdrop("Quorlin Canlı · hoş geldiniz")},
        {"welcome-en.svg",
         Banner(1280, 220, "#E76F51", "#F4A261", "Welcome to Quorlin Live", "Talks in the hall at 10:00")},
        {"welcome-tr.svg",
         Banner(1280, 220, "#E76F51", "#F4A261", "Quorlin Canlı'ya hoş geldiniz", "Konuşmalar salonda 10:00'da")},
        {"sponsor-en.svg", Banner(800, 400, "#2A9D8F", "#264653", "Our sponsors", "Visit their booths in the expo")},
        {"sponsor-tr.svg", Banner(800, 400, "#2A9D8F", "#264653", "Sponsorlarımız", "Stantları fuar alanında")},
        {"schedule-en.svg", Banner(800, 400, "#6C5CE7", "#FD79A8", "Today", "Keynote · Workshop · Dance")},
        {"schedule-tr.svg", Banner(800, 400, "#6C5CE7", "#FD79A8", "Bugün", "Açılış · Çalıştay · Dans")},
        {"holo.svg", Stripes()},
        {"logo.svg", Logo()},
    };
    return media;
}

Json ReadDressing(const QString& path)
{
    QFile file(path);
    // A file that can't be opened, isn't valid JSON or holds no object reads as an empty one. A
    // half-finished edit thus gives the default replies, not an error, until the file is whole
    // again.
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    Json dressing = Json::parse(file.readAll().toStdString(), nullptr, false);
    return dressing.is_object() ? dressing : Json::object();
}

/// The world's part of the file; null when the world has none.
Json WorldOf(const Json& dressing, const QString& world)
{
    // Returned as a copy, because callers pass the temporary that ReadDressing made and a
    // reference into it would dangle.
    return Member(Member(dressing, "worlds"), world);
}

/// Puts the media address in place of its token, in every text of the document.
void ResolveMedia(Json& document, const QString& base)
{
    if (document.is_string()) {
        std::string text = document;
        // Searching backwards from position 0 can match only at the start, so a token further
        // along stays as it is. The token is 9 characters long, so "${media}/logo.svg" becomes the
        // base followed by "logo.svg".
        if (text.rfind(kMediaToken, 0) == 0)
            document = base.toStdString() + text.substr(std::strlen(kMediaToken));
        return;
    }
    // Iterating an object visits its values, so keys are never changed. Numbers, flags and nulls
    // fall through untouched.
    if (document.is_structured())
        for (Json& element : document)
            ResolveMedia(element, base);
}

/// A number that changes whenever the scene's dressing does: the first 31 bits of its digest.
qint32 ChangeCounter(const Json& scene)
{
    // The digest is taken from the compact dump, not from the file's own text, so changing only
    // the spacing or indentation keeps the counter.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(scene.dump()), QCryptographicHash::Sha256);
    // The casts to quint8 stop a byte above 127 from being sign-extended over the others. Digest
    // bytes FF 00 00 01 give FF000001, and clearing the top bit leaves 7F000001, or 2130706433,
    // which is never negative.
    const quint32 bits =
        (quint8(digest[0]) << 24) | (quint8(digest[1]) << 16) | (quint8(digest[2]) << 8) | quint8(digest[3]);
    return qint32(bits & 0x7FFFFFFF);
}

} // namespace

void Companion::Register(HttpService& http, const QString& folder, const QString* mediaBase)
{
    const QString path = folder + '/' + kFile;
    // An existing file is never overwritten, whatever it contains.
    if (!QFile::exists(path)) {
        // QSaveFile puts the file in place only on commit, so a failed write leaves no partial
        // file that the next start would take for the organiser's own. The folder must already
        // exist, or opening fails and Register throws.
        QSaveFile file(path);
        const QByteArray seed = QByteArray::fromStdString(SampleDressing().dump(2)) + '\n';
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size() || !file.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    }

    // The pointer is captured, not the text, so the string it points to must outlive the routes.
    http.Route(Method::Post, "/companion/world/loadSceneData", [path, mediaBase](const Call& call) {
        const Json world = WorldOf(ReadDressing(path), call.Field("worldName"));
        // A copy, because ResolveMedia edits it in place.
        Json scene = Member(Member(world, "scenes"), call.Field("sceneName"));
        if (!scene.is_object())
            return Answer::Document(SceneHeader());
        ResolveMedia(scene, *mediaBase);
        return Answer::Document(scene);
    });
    http.Route(Method::Post, "/companion/world/checkUpdates", [path](const Call& call) {
        const Json world = WorldOf(ReadDressing(path), call.Field("worldName"));
        // This refers into `world`, which has to stay a named local until the reply is built.
        const Json& scene = Member(Member(world, "scenes"), call.Field("sceneName"));
        // The counter comes from the scene before its media links are resolved, so a new service
        // address doesn't change it. A scene without a record gives "0#". The caller's last value
        // isn't read.
        return Answer::Text(QString::number(scene.is_object() ? ChangeCounter(scene) : 0) + "#");
    });
    http.Route(Method::Post, "/companion/world/getUIColorSettings", [path](const Call& call) {
        const Json world = WorldOf(ReadDressing(path), call.Field("worldName"));
        const Json& colors = Member(world, "colors");
        if (!colors.is_object())
            return Answer::Document({{"message", "error"}});
        return Answer::Document({{"message", colors}});
    });
    for (const auto& [name, body] : Media()) {
        // The handler holds its own QByteArray, which shares its bytes with the one in Media.
        http.Route(Method::Get, "/companion/media/" + name, [body = body](const Call&) {
            return Answer{200, body, "image/svg+xml"};
        });
    }
}
