#pragma once

#include "engine/scene/Component.h"

class QORCompanionBridgeClient;

/// Shows a start-screen background that the start scene's companion bridge remembered, on the picture it sits on:
/// after the bridge's first load when a bridge runs, at once with the links an earlier load left when none does.
class QORCompanionInitialScreensHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the background of "Image_BG".
    SCENE_VALUE(bool, isBackgroundImage, false)
    /// Shows the background of "Image_BG2".
    SCENE_VALUE(bool, isBackgroundImage2, false)

public:
    GameObject bridgeObject;
    Ref<QORCompanionBridgeClient> bridge;

    void HandleImages();
    Routine HandleImagesAfterCompanionDone();
    Routine SetImage(GameObject object, QString link);

private:
    /// After the launcher, which switches the bridge on.
    int StartOrder() const override { return 1; }
    void OnStart() override;
};
