#pragma once

#include "client/stage/recording/CloudRecordModel.h"
#include "engine/scene/Component.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The presenter's cloud recording of the voice channel, through the recording relay on the platform's web server:
/// acquire a resource, start, stop, and a query. The hub adds it to the local player's object in scenes with cloud
/// recording. While it records, the stage state's recording flag is set and the relay's ids are kept in the
/// preferences too.
///
/// A recording counts as started only when the relay's reply names both its ids, and a press while a request is under
/// way is ignored. The stop names the channel that the recording was started on, whatever channel the presenter is in
/// by then.
class CloudRecordController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString kResourceIdKey = "ResourceId";
    static inline const QString kSidKey = "SID";

    Ref<PlayerManager> playerManager;
    /// The relay's address; the operations' paths follow it directly.
    QString ServerURL;
    QString ResourceId;
    QString SID;
    bool IsRecording = false;
    /// The channel the running recording was started on.
    QString recordingChannel;
    /// A request of a start or stop is under way.
    bool busy = false;

    Q_INVOKABLE void HandleStartStopEduRecord();
    Q_INVOKABLE void HandleQueryButton();
    void RestoreRecordState();

protected:
    void OnStart() override;

private:
    /// Posts `form` to the relay's `path`; none when the request failed or the body is no reply record.
    Task<std::optional<CloudRecordResponseModel>> Post(QString path, std::vector<std::pair<QString, QString>> form);
    Routine StartRecording();
    Routine StopRecording();
    Routine Query();
    void ShowButtons(bool recording);
    void SetStageFlag(bool recording);

    static constexpr int kNotFound = 404;
    int lastStatus = 0;
};
