#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/// Which optional features a world scene has and what kind of scene it is. It is scene data, authored with the
/// scene inside its `SceneController`, and lives as long as that controller. Components keep a pointer to the
/// controller's record instead of a copy, so the two run-time writes (chat off for a banned user, the drawing
/// state) are seen by all of them at once. Switches that nothing reads keep the record's shape for scene data.
class SceneSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Two of the enumerations share a name, so QML names each value with its enumeration: SceneSettings.SCENES.EXPO.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    // `NULL` is spelt `Null`: the other is a macro.
    /// The kind of scene. The numbers are stored in scene data and compared in code.
    enum class SCENES : qint32 {
        Null = 0,
        AMPHITHEATRE = 1,
        EXPO = 2,
        FUAYE = 3,
        CONFERENCE = 4,
        CALISTAY = 5,
        TOVINCEOSCENE = 6,
        TOVINBOARDSCENE2 = 7,
        TOVIN9MEETING = 8,
        TOVINDMANAGER = 9,
        EXPO_6005 = 10,
        COURTROOM = 11,
        OLVUHUBSCENE = 12,
        OLVUAMPHI = 13,
        OLVUFOYER = 14,
        OLVUCONFERENCE = 15,
        OLVUWORKSHOPA = 16,
        OLVUWORKSHOPB = 17,
        CHRISTMASSCENE = 18,
        ZAVKVOFUAYE = 19,
        ZAVKVOEXPO = 20,
        ZAVKVODANCEFLOOR = 21,
        MIVOFOYER = 22,
        NEWYEARAMPHI2022 = 23,
        CONFERENCE216 = 24,
        CONFERENCE216AUD = 25,
        PELTOSCENE = 26,
        ICOSPHERE = 27,
        QORADA = 28,
        LOUNGEAREA = 29,
        TARVIKBTO = 30,
        TARVIKWORKSHOP = 31,
        THEATRE_ENTRANCE = 32,
        POOL_AREA = 33,
        ADA_THEATRE = 34,
        STOA_AREA_DOME = 35,
        NEWYEARAMPHI = 36,
        NEWYEARFOYER = 37,
        QORFEROLANT = 38,
    };
    Q_ENUM(SCENES)

    /// Only `AGORA` scenes keep a voice manager; `WEBRTC` shares a presenter's screen through a web view.
    enum class VOICE_SYSTEM : qint32 { Null = 0, WEBRTC = 1, AGORA = 2 };
    Q_ENUM(VOICE_SYSTEM)

    /// Where the assistant character stands; the same numbers anchor non-player characters.
    enum class AI_SPAWN_SCENES : qint32 {
        LOUNGE = 10,
        SAKURA = 20,
        WORKSHOP_CIRCULAR = 30,
        CONFERENCE_HALL_STOA = 40,
        AMPHITHEATRE = 50,
        MEETING_ROOM_TARVIK_1 = 60,
        MEETING_ROOM_TARVIK_2 = 61,
    };
    Q_ENUM(AI_SPAWN_SCENES)

#define SCENE_SETTING(Type, name, value)                                                                               \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name = value;

    SCENE_SETTING(bool, isLocationListEnabled, false)
    SCENE_SETTING(bool, isPresentationSystemEnabled, false)
    SCENE_SETTING(bool, isCatalogSystemEnabled, false)
    SCENE_SETTING(bool, isB2bAreaSystemEnabled, false)
    SCENE_SETTING(bool, isBoothSystemEnabled, false)
    SCENE_SETTING(bool, isQuestionaireSystemEnabled, false)
    SCENE_SETTING(bool, isBackyardSystemEnabled, false)
    /// Cleared as the scene starts when the user is banned.
    SCENE_SETTING(bool, isChatSystemEnabled, false)
    SCENE_SETTING(bool, isNoteSystemEnabled, false)
    SCENE_SETTING(bool, isDancingSystemEnabled, false)
    SCENE_SETTING(bool, isVideoSystemEnabled, false)
    SCENE_SETTING(bool, isCountDownEnabled, false)
    SCENE_SETTING(bool, isAudianceModeEnabled, false)
    SCENE_SETTING(bool, isAllSilentModeEnabled, false)
    SCENE_SETTING(bool, isWorkshopPresentationModeEnabled, false)
    SCENE_SETTING(bool, isSpeakingAreaSystemEnabled, false)
    SCENE_SETTING(bool, isShowcaseSystemEnabled, false)
    SCENE_SETTING(bool, isLocationEnhancement, false)
    SCENE_SETTING(bool, isQuestionToolEnabled, false)
    SCENE_SETTING(bool, isHologramSystemEnabled, false)
    SCENE_SETTING(bool, isAgoraRecordingSystemEnabled, false)
    SCENE_SETTING(bool, isScreenShotSystemEnabled, false)
    SCENE_SETTING(bool, isCloudRecordSystemEnabled, false)
    SCENE_SETTING(bool, isGymSystemEnabled, false)
    SCENE_SETTING(bool, isDrawingSystemEnabled, false)
    /// Not a switch: true while the local user draws at a tablet.
    SCENE_SETTING(bool, isDrawingSystemActive, false)
    SCENE_SETTING(bool, isMurderMysteryEnabled, false)
    SCENE_SETTING(bool, isMurderMysteryActive, false)
    /// The base of the scene's voice channel names and of its chat room's label.
    SCENE_SETTING(QString, chatRoomName, "")
    SCENE_SETTING(SCENES, scene, SCENES::Null)
    SCENE_SETTING(VOICE_SYSTEM, voiceSystem, VOICE_SYSTEM::Null)
    SCENE_SETTING(AI_SPAWN_SCENES, aiSpawnScene, AI_SPAWN_SCENES::LOUNGE)

#undef SCENE_SETTING
};
