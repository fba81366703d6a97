#pragma once

#include "client/startup/language/TextFieldTypes.h"
#include "client/startup/session/PlayerPrivileges.h"
#include "engine/core/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct Achievements;

/// The session: who is signed in, what the backend said about the world, and where the user goes next. It lives for
/// the whole process and is never reset as a whole, so scenes hand the visit over to each other through it.
/// A null text or a null JSON value means "unset".
struct PlayerInfoClass {
    PlayerInfoClass() = delete;

    // The user
    /// The bearer token. It stays in memory: never log or store it.
    static inline QString token;
    static inline QString id;
    static inline QString email;
    static inline QString firstname;
    static inline QString lastname;
    static inline QString companyname;
    static inline QString playerIP;
    /// The avatar description; a "uniqueid" that is not empty names a premade avatar.
    static inline Json avatarSettingsJsonObject;
    static inline PlayerPrivileges::PRIVILEGES privilege = PlayerPrivileges::PRIVILEGES::Null;
    static inline std::optional<std::vector<Json>> questions;
    /// Above 0 the user is banned: they may enter, but not chat, speak or present.
    static inline int banLevel = 0;
    static inline quint8 interestGroup = 1;
    static inline QString agoraID;

    // The state of the session
    static inline bool isLogin = false;
    /// While set, the start scene goes straight on into the world of `roomID`.
    static inline bool appStarted = false;
    static inline bool isNamePlateActive = true;
    static inline bool isMuted = false;
    static inline bool isReturnedToAvatarMaker = false;
    static inline bool isBot = false;
    /// The process has entered a world at least once.
    static inline bool enteredRoom = false;
    static inline bool connectionErrorState = false;
    /// What the connection-error notice says: why the last entry into a world failed.
    static inline TextFieldTypes connectionErrorText = TextFieldTypes::ConnectionError_Text;
    /// The achievement progress loaded for `achievementsAccount`; another account's sign-in does not use it.
    static inline std::shared_ptr<Achievements> achievements;
    static inline QString achievementsAccount;

    // Where the user is and goes
    static inline QString addressableSceneLabel = "";
    /// '?' before the first entry, then 'A' to join or create the room, 'C' only to join it, 'D' when already in it.
    static inline char16_t photonOrder = u'?';
    /// Also the name of the multiplayer room.
    static inline QString sceneUniqueID = "";
    /// The world's scene records by room id.
    static inline std::optional<std::map<QString, Json>> scenesDataArray;
    static inline QString worldName = "";
    static inline QString roomID = "";
    static inline QString sceneName = "";
    static inline QString oldSceneName = "";
    static inline QString oldSceneUniqueID = "";
    static inline QString initalSceneRoomID = "";
    static inline QString initalSceneSceneName = "";
    static inline QString mainFoyerRoomID = "";
    static inline QString mainFoyerSceneName = "";

    // The world's settings
    static inline bool isMultipleLoginPemitted = false;
    static inline bool agoraAISupport = false;

    // Dynamic rooms
    static inline bool isDynamicRoomSystemActivated = false;
    static inline QString dynamicRoomName = "";
    static inline int dynamicRoomSceneType = 0;
    static inline bool isGuestMode = false;
    static inline QString dynamicRoomLink = "";
    static inline QString dynamicRoomVersion = "";
    static inline int dynamicRoomDurationMinutes = 0;
    static inline int dynamicRoomMaxUserCount = 0;
    static inline std::optional<std::map<int, QString>> dynamicRoomReferences;

    // Capacity
    /// "personLimit" and "interestLimit" by scene unique id.
    static inline std::optional<std::map<QString, Json>> sceneLimitations;
    static inline int worldTotalLimit = 50;
    /// The login queue gave the user's turn while another scene was showing.
    static inline bool isQueueQuickLoginAllowed = false;

    // Look-ups in the world's lists. A record found stays valid until its list is replaced.
    /// The scene record of the area `roomID`; null while the scene list has not come, or when it lacks the area.
    static const Json* SceneRecord(const QString& roomID) { return Entry(scenesDataArray, roomID); }
    /// The area's "sceneCompanionName"; empty when the area is not in the scene list.
    static QString SceneCompanionName(const QString& roomID)
    {
        const Json* record = SceneRecord(roomID);
        return record ? TextOf(*record, "sceneCompanionName") : QString();
    }
    /// The limits of the area with this scene unique id; null when none came for it.
    static const Json* SceneLimits(const QString& sceneUniqueID) { return Entry(sceneLimitations, sceneUniqueID); }

private:
    static const Json* Entry(const std::optional<std::map<QString, Json>>& list, const QString& key)
    {
        if (!list)
            return nullptr;
        const auto found = list->find(key);
        return found == list->end() ? nullptr : &found->second;
    }
};
