#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
class SceneController;

/// The screen-share panel of a scene whose voice system shares screens as a web page. On the presenter's client it
/// makes the share page's link, hands the watchers' part of it to the stage state and offers the presenter's page in
/// the system browser; the page itself does the capture. The panel sits under a player object: under another
/// participant's it removes itself. It can be folded to a small corner and opened again.
class WebViewCanvasActions : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The area that holds the panel's content, and the two places it can take.
    SCENE_OBJECT(GameObject, webViewParent)
    SCENE_OBJECT(GameObject, positionBig)
    SCENE_OBJECT(GameObject, positionSmall)
    SCENE_OPTIONAL_OBJECT(GameObject, closeIcon)
    SCENE_OPTIONAL_OBJECT(GameObject, openIcon)
    /// The link that `LaunchScreenShareURL` made, and the one the watchers get.
    SCENE_STATE(QString, presenterLink, QString())

public:
    /// The page under the web application's address.
    static inline const QString kSharePage = "/qor/webglapp/Screenshare/index.html#";
    static inline const QString kPresenterMark = "presenter";
    static constexpr float kLaunchSeconds = 1;

    Ref<PlayerManager> playerManager;
    Ref<SceneController> sceneController;

    /// The page link for the user `id` with the number `number`: the presenter's, ending in "presenter".
    static QString ShareLink(const QString& base, const QString& id, int number);

    Q_INVOKABLE void HideWebView();
    Q_INVOKABLE void ShowWebView();
    Q_INVOKABLE void LaunchScreenShareURL();
    /// Opens the presenter's page in the system browser, which captures the screen.
    Q_INVOKABLE void OpenInBrowser();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void TakePlace(GameObject place);
};
