#pragma once

#include "engine/core/EnginePart.h"
#include "engine/scene/GameObject.h"

#include <QHash>
#include <QPointer>

#include <memory>

class CameraLens;
class QQuick3DViewport;
class QQuickWindow;

/// The window, with the 3D view that fills it. Screen canvases lie above the view.
class Viewport : public EnginePart<Viewport> {
public:
    Viewport();
    ~Viewport();

    QQuickWindow& Window() const { return *window; }
    GameObject World() const { return world; }

    /// Takes the sky and effects from the root of a new scene; null gives the plain ones.
    void ShowScene(GameObject scene);

    void AddCamera(CameraLens& camera);
    void RemoveCamera(CameraLens& camera);
    /// The enabled camera of the greatest depth, and of those the one enabled last; null without any.
    CameraLens* MainCamera() const;
    /// Looks through the main camera, leaving out the layers that it does not see.
    void ChooseCamera();

    void NoteLayer(QObject& object);

    /// Brings the view's resolution, multisampling and the key light's shadows in line with the render quality.
    void ApplyQuality();

private:
    struct Layered {
        GameObject object;
        /// The opacity to give back, while the camera's mask hides the object.
        std::optional<qreal> hiddenOpacity;
    };

    void ApplyMask(LayerMask mask);
    void Fill();

    std::unique_ptr<QQuickWindow> window;
    QQuick3DViewport* view;
    GameObject world;
    std::vector<CameraLens*> cameras;
    QHash<const QObject*, Layered> layered;
    std::optional<LayerMask> appliedMask;
    QPointer<QObject> scene;
};
