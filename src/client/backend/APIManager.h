#pragma once

#include "client/backend/logger/QORLogger.h"
#include "client/backend/records/Token.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/Deployment.h"
#include "client/world/locations/ProjectObject.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>
#include <QLocale>

#include <functional>
#include <optional>

class Launcher;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The event that announces the application's own version.
class LocalAppVersionEvent : public QObject {
    Q_OBJECT

signals:
    void raised(const QString& version);
};
struct ConfigObject;
struct BackendAdresses;
struct Reply;

/// The client of the platform's web backend. One sits in each account scene and one on every networked player,
/// where only the local player's copy talks to the backend. Each operation is a routine that sends one request,
/// waits for it without blocking the frame loop and acts on the reply; none is retried. A routine started on this
/// component ends with it, so a reply that comes after its scene has gone is dropped.
///
/// Every interface object is optional, because the account scenes and the player object each hold only some of them.
/// The bearer token and the password never reach the log or the preferences.
class APIManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    // ---------------------------------------------------------------------------------------------------------------
    // Frame: addresses, world name, prompts (APIManager.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    /// The login screen's message box: an object holding a `TextPrompt`.
    SCENE_OPTIONAL_OBJECT(GameObject, wrongLoginText)
    SCENE_OPTIONAL_OBJECT(Widget, imageBackgroundGroup)
    SCENE_VALUE(QColor, col_Red, QColor::fromRgbF(0.9f, 0.31f, 0.42f))
    SCENE_VALUE(QColor, col_Yellow, QColor::fromRgbF(0.79f, 0.52f, 0.07f))
    SCENE_VALUE(QColor, col_Green, QColor::fromRgbF(0.12f, 0.65f, 0.5f))

public:
    /// The backend's environments; also the index of their address sets.
    enum BACKENDADRESSTYPE { TEST = ConfigObject::kTest, WEBGL_LIVE = ConfigObject::kLive };
    int backendAdressType = TEST;
    QString authenticationURL;
    QString loginURL;
    QString baseURL;
    QString portalURL;
    QString sendMailURL;
    QString updateAvatarURL;
    QString updateInfoURL;
    QString webSocketURL;
    QString webSocketServerURL;
    QString worldName;
    /// "NORMAL", "DYNAMICROOMGUEST" or "KVO": the user-record step that follows the scene list.
    QString loginMethod;
    QString appleMethodFirstName;
    QString appleMethodLastName;
    QString gmailMethodFirstName;
    QString gmailMethodLastName;
    bool isGmailMethodUsed = false;
    bool isAppleMethodUsed = false;
    /// 0 until the version request answers, which every version passes.
    int latestPlatformVersion = 0;

    /// Takes the environment's address set from the configuration; an unknown environment leaves every address unset.
    void AddBackendAdresses();
    void AssignBackendAdresses(const BackendAdresses& adresses);
    /// "live" unless this is the test environment.
    QString Environment() const;

    /// Shows `inputText` in `go` for `duration` seconds, on `background` in `color`.
    Routine TimedTextPrompt(GameObject go, Label textToBeChanged, QString inputText, float duration, Picture background,
                            QColor color);
    /// Fades the login background from opaque to `endValue` over `duration` seconds.
    Routine BackgroundFade(float endValue, float duration);

    // ---------------------------------------------------------------------------------------------------------------
    // Start-up and world settings (startup/WorldSettings.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    /// Runs as an automated test client: logs in and enters on its own.
    SCENE_VALUE(bool, isBot, Deployment::automatedVisitor)
    SCENE_OPTIONAL_OBJECT(InputField, emailInput)
    SCENE_OPTIONAL_OBJECT(InputField, passwordInput)
    SCENE_OPTIONAL_OBJECT(Toggle, rembemberMeToggle)

public:
    bool rememberMeActive = false;

    Routine GetWorldSettings();
    Routine GetWorldTotalLimit();
    Routine GetWorldSceneLimits();
    /// One of the test accounts' addresses, at random; empty when the deployment names none.
    QString getRandomBotEmail() const;
    /// The first line of a text file; none when it is empty or cannot be read.
    static std::optional<QString> ReadFromFile(const QString& path);

private:
    /// Fills the login form from the remembered login, whose password waits in the credential store.
    Routine FillRememberedLogin();

public:
    // ---------------------------------------------------------------------------------------------------------------
    // Entry gates and the login queue (gates/EntryGates.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    SCENE_OPTIONAL_OBJECT(GameObject, panelVersionOutdate)
    SCENE_OPTIONAL_OBJECT(GameObject, panelWorldLimitInfo)
    SCENE_OPTIONAL_OBJECT(GameObject, panelQueueInfo)
    SCENE_OPTIONAL_OBJECT(Label, panelQueueInfoText)
    SCENE_OPTIONAL_OBJECT(Button, startButton)
    SCENE_OPTIONAL_OBJECT(Button, editAvatarButton)
    SCENE_OPTIONAL_OBJECT(Button, logoutButton)
    SCENE_OPTIONAL_OBJECT(Button, editProfileButton)
    SCENE_OPTIONAL_OBJECT(Button, loginButton)
    SCENE_OPTIONAL_OBJECT(Button, gmailLoginButton)
    // QML takes a capitalised name for an attached object, so these two have lower-case property names.
    Q_PROPERTY(QObject* toggleTR MEMBER ToggleTR)
    Q_PROPERTY(QObject* toggleENG MEMBER ToggleENG)
    // Typed loosely because the launcher belongs to another module.
    Q_PROPERTY(QObject* launcher READ LauncherObject WRITE SetLauncher)

public:
    Ref<Launcher> launcher;
    QObject* LauncherObject() const;
    void SetLauncher(QObject* object);

    Toggle ToggleTR;
    Toggle ToggleENG;

    using CountsAction = std::function<void(int world, int queue)>;
    using RoomCountAction = std::function<void(int count, QString roomID)>;
    using VersionAction = std::function<void(int version)>;

    /// The start button: the duplicate-login message, then the version, capacity and room gates.
    Q_INVOKABLE void StartButEvent();
    /// Hands the user to the start scene and enters the world, without gates.
    Q_INVOKABLE void StartButEventFunc();
    Routine GetInstantNumberOfWorldUsers(CountsAction action);
    /// Calls `action` exactly once; with -1 when the count could not be had.
    Routine GetUserCountInScene(QString roomID, RoomCountAction action);
    Routine GetVersionFromPortal(QString module, VersionAction action);
    Q_INVOKABLE void AddUserToLoginQueueFunc();
    Routine AddUserToLoginQueue();
    /// The login queue gave the user's turn while this start scene shows.
    Q_INVOKABLE void LetUserLoginDueToQueueIsReady();
    void goToLauncherSceneTime(int seconds);
    Q_INVOKABLE void goToLauncher();
    Q_INVOKABLE void QuitApplication();
    Q_INVOKABLE void CloseVersionPanel();
    Q_INVOKABLE void CloseWorldLimitPanel();
    /// What the queue panel says of the user's place in the login queue, in the current language.
    static QString QueuePlaceText(const QString& place);

    // ---------------------------------------------------------------------------------------------------------------
    // E-mail and guest login (login/Login.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    SCENE_OPTIONAL_OBJECT(InputField, emailInputVR)
    SCENE_OPTIONAL_OBJECT(InputField, passwordInputVR)
    SCENE_OPTIONAL_OBJECT(InputField, firstname)
    SCENE_OPTIONAL_OBJECT(InputField, lastname)
    SCENE_OPTIONAL_OBJECT(GameObject, panelBaned)
    SCENE_OPTIONAL_OBJECT(GameObject, loginPanel)
    SCENE_OPTIONAL_OBJECT(GameObject, checksPanel)
    SCENE_OPTIONAL_OBJECT(GameObject, playCustomizePanel)
    SCENE_OPTIONAL_OBJECT(Label, loginNameText)
    SCENE_OPTIONAL_OBJECT(Label, loginCompanyText)

public:
    QString email;
    QString password;
    QString guestFirstName;
    QString guestLastName;
    Token tokenObj;
    Json userObj;

    /// The phone form's login button.
    Q_INVOKABLE void LoginButEvent();
    /// The headset form's login key.
    Q_INVOKABLE void LoginButEventVR();
    /// The e-mail address as the login sends it: lower-cased by the device's language rules, and still with a
    /// plain "i" where a capital I was typed under Turkish rules.
    static QString TypedEmail(const QString& typed, const QLocale& rules = QLocale::system());
    /// `appleID` is "null" unless an Apple sign-in is involved.
    Routine GetToken(QString appleID);
    Routine Login();
    Routine LoginWithGuest();
    /// A red message in the login prompt, in the current language.
    Q_INVOKABLE void Toast_Wrong(const QString& tr, const QString& eng);
    Q_INVOKABLE void CustomizeAvatarButEvent();
    /// The premade avatar that a description's "uniqueid" names; none when it names no premade template.
    static std::optional<int> PremadeAvatarIndex(const QString& uniqueId);

    // ---------------------------------------------------------------------------------------------------------------
    // World scene list (login/SceneList.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    ProjectObject* projectObjectTR = &ProjectObject::Turkish();
    ProjectObject* ProjectObjectEN = &ProjectObject::English();

    Routine GetScenesFromPortal();

    // ---------------------------------------------------------------------------------------------------------------
    // Bans and public address (bans/Bans.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    QString playerIpAdress;

    Routine CheckPlayerIp();
    Routine GetBannedIPList();
    Routine AddBannedIP(QString bannedip);
    Routine BanPlayer(QString bannedPlayerId, int banLevel);
    /// Wraps the bare banned-address array so that it maps onto a list record.
    static QString fixJson(const QString& value);

    // ---------------------------------------------------------------------------------------------------------------
    // Avatar storage (avatar/AvatarStorage.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    using TextAction = std::function<void(QString text)>;

    /// The text that follows a stored snapshot's link in the description: "?ver=" and the all-zero GUID.
    static QString AvatarLodSuffix();
    /// Saves the session's avatar with `lod`, the snapshot's PNG bytes, then stores the snapshot and returns to the
    /// start scene. A failed save leaves the snapshot inline in the description and the user where they are.
    Routine UpdateAvatar(QByteArray lod);
    /// The backend refused the avatar, or could not be reached; the maker lets the user try again.
    Q_SIGNAL void avatarSaveFailed();
    /// Stores a snapshot given as base64 text; `action` gets the stored picture's link, or the empty text on failure.
    Routine HandleAvatarLOD(QString base64, TextAction action);
    /// `action` gets the user's snapshot link, or the request's error text on failure.
    Routine GetAvatarLodURL(QString userID, TextAction action);
    /// Asks for a user's snapshot link in this world; `action` gets it only on success.
    Routine GetAvatarLod(QString userid, TextAction action);
    /// Downloads a snapshot and shows it on `billboard`, an avatar's billboard quad; a failure leaves it as it was.
    Routine SetAvatarLodTexture(QString url, GameObject billboard);

    // ---------------------------------------------------------------------------------------------------------------
    // Business-card shares (idcards/IDCards.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    /// Gets the owner's card, or none.
    using CardAction = std::function<void(std::optional<Json> card)>;

    // `whomID` is the other user's account id. A plain operation sends the own id as "meUserID", a Leave operation
    // exchanges the two. The text actions get "success" when the portal accepted, else its word or the error text.
    Routine RequestIDCard(QString whomID, TextAction action);
    Routine RequestLeaveIDCard(QString whomID, TextAction action);
    Routine ApproveIDCard(QString whomID, TextAction action);
    Routine ApproveLeaveIDCard(QString whomID, TextAction action);
    Routine RejectIDCard(QString whomID, TextAction action);
    Routine RejectLeaveIDCard(QString whomID, TextAction action);
    Routine RetrieveIDCard(QString whomID, CardAction action);
    Routine RetrieveLeaveIDCard(QString whomID, CardAction action);
    /// A reply word with every double quotation mark at its start and at its end removed.
    static QString Unquoted(QString word);

    // ---------------------------------------------------------------------------------------------------------------
    // Quiz: question sets on the live portal service, and single answers (quiz/Questions.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    /// Gets the reply's document, or none when the request failed. A body that is not JSON reads as null.
    using DocumentAction = std::function<void(std::optional<Json> document)>;
    using DoneAction = std::function<void(bool succeeded)>;

    /// One visitor's answer to one question, as it is sent.
    struct QuestionQuery {
        QString userID;
        QString question;
        QString answer;
        QString world;
        void SetVariables(QString uid, QString que, QString ans, QString w);
    };
    /// One question with its answer.
    struct Question {
        QString question;
        QString answer;
    };

    /// The signed-in user's question sets: set number (text) to set.
    Routine RetrieveAllQuestionSets(DocumentAction action);
    /// Stores the set in `data`, the text of {"activeSet", "questions"}.
    Routine UpdateQuestionSet(QString data, DoneAction action);
    /// The quiz host's set `questionSet`.
    Routine RetrieveQuestionSetOfUser(QString targetID, int questionSet, DocumentAction action);
    /// Stores one answer and, once the backend has it, returns the visitor to the start scene.
    Routine UpdateQuestions(QString userID, QString question, QString answer);

    // Achievements (achievements/AchievementRequests.cpp)
    // ---------------------------------------------------------------------------------------------------------------
    /// The hub of the player object that this component sits on, in a world scene; null in the account scenes.
    Q_PROPERTY(QObject* playerManager READ PlayerManagerObject WRITE SetPlayerManager)

public:
    Ref<PlayerManager> playerManager;
    QObject* PlayerManagerObject() const;
    void SetPlayerManager(QObject* object);

    using EntriesAction = std::function<void(Json entries)>;
    /// `action` gets the user's stored entries (an empty array when there are none), only on success.
    Routine RetrieveAchievements(EntriesAction action);
    Routine UpdateAchievement(QString achvID, QString progress, QString lockState);
    Routine UpdateAchievements(QString achievementEntries);
    /// In a world: sends the session's whole list, when it holds one for the signed-in user.
    void UploadAchievements();

    // ---------------------------------------------------------------------------------------------------------------
    // Voice recordings of a presentation (recording/VoiceRecording.cpp). Each names the recording by the world, the
    // scene and the local hub's current voice channel; only the local player's copy asks.
    // ---------------------------------------------------------------------------------------------------------------
    /// `channel` names the recorded channel; empty means the one the local hub is in now.
    using FlagAction = std::function<void(bool)>;
    /// `action` hears whether the backend records the channel now; it is not called when the question fails.
    Routine IsAgoraVoiceRecording(FlagAction action, QString channel = {});
    /// `started`, when given, hears whether the backend said that it started recording.
    Routine AgoraStartVoiceRecording(QString choosenLanguage, FlagAction started = {});
    Routine UpdateAgoraRecordingParticipants(QStringList participantsList, QString channel = {});
    /// Stops the recording; the backend hears everybody present now, then those of `voiceRecordParticipantsList`.
    /// `stopped`, when given, hears whether the backend said that it stopped one.
    Routine AgoraStopVoiceRecording(QStringList voiceRecordParticipantsList, QString channel = {},
                                    FlagAction stopped = {});
    /// The account ids of the players in the local hub's list, each once, then the own one.
    QStringList RecordingParticipants() const;
    /// A list of ids as the backend takes it: a JSON array without blanks.
    static QString ParticipantsText(const QStringList& participants);
    QString RecordingChannel(const QString& named) const;

    /// Raised with the application's own version as a start scene opens; the version labels listen to it.
    static LocalAppVersionEvent& onLocalAppVersionRead();

private:
    void OnStart() override;

    // Shared steps of the requests (APIManager.cpp)
    /// The "Authorization" header of the session's bearer token.
    static std::vector<std::pair<QString, QString>> Bearer(const QString& token);
    /// How long the login prompt shows a message, unless a call says otherwise.
    static constexpr float kPromptSeconds = 5;
    static constexpr float kBriefPromptSeconds = 3;
    void ShowPrompt(const QString& text, const QColor& color, float seconds = kPromptSeconds);
    /// Logs a failed request's error text and body.
    static void LogFailure(const Reply& reply);
    void ShowStartPanel();

    struct CardShare;
    Routine ShareRequest(CardShare share, QString whomID, TextAction action);
    Routine CardRetrieval(CardShare share, QString whomID, CardAction action);

    /// A public address look-up is under way; the banned-address check waits for it.
    bool ipLookupPending = false;
};
