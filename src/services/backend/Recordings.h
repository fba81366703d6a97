#pragma once

class HttpService;
class Store;

/// The state of the recordings that a presenter asks for. The local services keep only what a recording is: its
/// channel, its state and who took part; recording and summarising the audio is a deployment's own service.
///
/// Voice recordings with a summary, for signed-in callers; the form names "worldName", "sceneID" and "channelName":
///
///   POST /portal/agoracloudrecord/isRecording, /startRecording, /updateParticipants, /stopRecording
///
/// The cloud-recording relay, which answers JSON {"resourceId", "sid", "serverResponse"}:
///
///   POST /qor/phpserver/acquire.php, /qor/phpserver/start.php, /qor/phpserver/stop.php, /qor/phpserver/query.php
namespace Recordings {

void Register(HttpService& http, Store& store);

} // namespace Recordings
