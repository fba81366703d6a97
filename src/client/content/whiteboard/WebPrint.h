#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class DrawingSystemManager;
class GameManager;
Q_MOC_INCLUDE("client/content/whiteboard/DrawingSystemManager.h")
Q_MOC_INCLUDE("client/content/whiteboard/GameManager.h")
Q_MOC_INCLUDE("engine/media/AudioSource.h")

/// The board's capture: the download button saves the board as a picture into the user's pictures, with a flash and
/// the shutter's sound; drawing input waits while it runs. Sharing and copying a link need the web application and
/// only say so.
class WebPrint : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GameManager, gameManager)
    /// Interface parts hidden while the picture is taken.
    SCENE_LIST(GameObject, objects)
    SCENE_OPTIONAL_OBJECT(GameObject, bottomLogo)
    SCENE_OPTIONAL_OBJECT(GameObject, flashEffect)
    SCENE_OPTIONAL_REF(AudioSource, flashSFX)
    SCENE_OPTIONAL_REF(DrawingSystemManager, drawingSystemManager)
    SCENE_VALUE(QString, shutterClip, "Shutter.wav")
    /// How wide the saved picture is, in pixels.
    SCENE_VALUE(int, pictureWidth, 1920)

public:
    static constexpr auto kWebOnly = "Print feature works only in the online web application, \nyou need to export "
                                     "your web application and deploy it online to your server and test";
    static constexpr auto kAlbum = "QuorlinAlbum";
    static constexpr float kFlashSeconds = 2;
    static constexpr float kRestoreSeconds = 1;

    static inline bool isRunning = false;
    /// Where the last picture went; empty when it could not be saved.
    QString lastPicturePath;

    Q_INVOKABLE void PrintScreen();
    Q_INVOKABLE void PrintScreen_PNG();
    Q_INVOKABLE void PrintScreen_ClipBoard();
    Q_INVOKABLE void HideObjects();
    Q_INVOKABLE void ShowObjects();

protected:
    void OnStart() override { isRunning = false; }

private:
    Routine Capture();
};
