#pragma once

#include "client/content/companion/CompanionAreaRecord.h"
#include "engine/scene/Component.h"

#include <deque>

class CameraLens;

/// Dresses a scene from the companion service: a second after it starts it asks for the scene's areas, finds the
/// scene object of each, and applies its type codes (pictures, videos, colours, visibility, click targets); the
/// pictures are downloaded one at a time after the load. With `Beta10Sec` it also remembers what it applied, asks
/// every 10 seconds whether the scene changed, and reloads what differs. In the start scene ("Launcher") it also
/// remembers the start screens' background links. It does nothing, and removes itself, when the deployment has no
/// companion.
///
/// World scenes hold it on an object named "CompanionBridge", the start scene on one tagged "QORCompanionBridge".
class QORCompanionBridgeClient : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Follow the service's changes every 10 seconds. (QML cannot set a name with a capital.)
    Q_PROPERTY(bool beta10Sec MEMBER Beta10Sec)
    Q_PROPERTY(bool isCompanionLoadDone READ LoadDone NOTIFY loadDone)

public:
    /// What a queued download does with what it fetched.
    enum class StepKind { Image, Texture, ScrollTexture, TextureWithEmission, Video };
    struct DownloadStep {
        StepKind kind;
        GameObject object;
        QString link;
    };

    bool Beta10Sec = false;
    QString companionServiceURL;
    QString worldName;
    QString sceneName;
    Ref<CameraLens> playerCamera;
    bool clickPermission = false;
    /// Click target name to link.
    std::map<QString, QString> LinkList;
    /// Per area object name, the record's members as last applied; only with `Beta10Sec`.
    std::optional<std::map<QString, std::map<QString, QString>>> CoreList;
    /// The stands whose catalogue slot received a PDF link.
    std::vector<GameObject> CompanionUsingStands;
    /// Raised when the first load has ended, whatever its outcome; never with the companion off.
    bool isCompanionLoadDone = false;
    QString sceneUniqueIdcanBeUseForCurrentScene;
    std::deque<DownloadStep> downloadQueue;
    bool isReady = false;
    bool isLauncherModeActive = false;
    qint32 lastCheckUpdateValue = 0;

    /// The start screens' background links, per language, as the start scene's last load left them.
    static inline QString LauncherBGLinkTR;
    static inline QString LauncherBGLinkENG;
    static inline QString LauncherBGLink2TR;
    static inline QString LauncherBGLink2ENG;

    bool LoadDone() const { return isCompanionLoadDone; }

    /// Loads and applies the scene's areas once.
    Routine QORBridgeLoadSceneData();
    /// Asks every 10 seconds whether the scene changed, for the bridge's life.
    Routine QORBridgeCheckUpdate();

    /// Applies one area's codes, in order; a code that fails ends itself only.
    void ApplyArea(const QString& areaName, GameObject area, const CompanionAreaRecord& record);

    static void SetVisibleTrue(GameObject area) { SetVisible(area, true); }
    static void SetVisibleFalse(GameObject area) { SetVisible(area, false); }

    // The queued downloads, one per kind of step.
    void SetImage(GameObject area, const QString& link) { Queue(StepKind::Image, area, link); }
    void SetTexture(GameObject area, const QString& link) { Queue(StepKind::Texture, area, link); }
    void SetScrollTexture(GameObject area, const QString& link) { Queue(StepKind::ScrollTexture, area, link); }
    void SetTextureWithEmission(GameObject area, const QString& link)
    {
        Queue(StepKind::TextureWithEmission, area, link);
    }
    void SetVideo(GameObject area, const QString& link) { Queue(StepKind::Video, area, link); }

    /// The room id of the dynamic room's scene kind, or empty when the scene list has none.
    static QString DynamicRoomSceneID();

signals:
    void loadDone();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Queue(StepKind kind, GameObject area, const QString& link);
    Routine DownloadWorker();
    Routine RunStep(DownloadStep step);
    Routine findCamera();
    void HandleLinkClick();

    static void SetVisible(GameObject area, bool visible);
    /// The colours of codes "6" and "8"; stops at the first that cannot be set.
    void ApplyMaterialColors(const QString& areaName, GameObject area, const CompanionAreaRecord& record);
    void MakeClickTarget(const QString& areaName, GameObject area, const CompanionAreaRecord& record, bool small);

    /// Whether a tracked member differs from what was applied last; always, without tracking.
    bool Differs(const QString& areaName, const QString& member, const QString& text) const;
    void Remember(const QString& areaName, const QString& member, const QString& text);

    bool workerRunning = false;
    /// The change record as it stood before the area's codes ran, so that two codes of one member both apply.
    std::map<QString, QString> appliedBefore;
};
