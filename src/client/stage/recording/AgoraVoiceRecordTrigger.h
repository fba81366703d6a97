#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PresentationManager;
Q_MOC_INCLUDE("client/stage/presenter/PresentationManager.h")

/// The answers of the three voice-recording popups: start with a summary language, stop, and stop before leaving the
/// stage. Whoever opens a popup hands it the local presenter controller; without one the answers only close it.
/// The start popup stays open until the backend has started the recording, so that a refusal or an unreachable
/// platform is told there and the chosen language is still chosen for another try.
class AgoraVoiceRecordTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The summary languages, on the start popup only.
    SCENE_OPTIONAL_OBJECT(Dropdown, summaryLanguage)
    /// Where the start popup tells why a recording did not start.
    SCENE_OPTIONAL_OBJECT(Label, problemText)

public:
    Ref<PresentationManager> presentationManager;

    Q_INVOKABLE void StartRecordingYes();
    Q_INVOKABLE void StopRecordingYes();
    Q_INVOKABLE void LeftPresentYes();
    Q_INVOKABLE void Close();

private:
    void OnFrame() override;
    void StopIfAllowed();
    /// The start popup waits for the backend's answer: it closes on a start and otherwise stays, with the choice.
    bool waitingForStart = false;
};
