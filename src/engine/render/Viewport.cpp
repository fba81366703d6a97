#include "engine/render/Viewport.h"

#include "engine/render/CameraLens.h"

#include <QQuickWindow>
#include <QtQuick3D/private/qquick3dcamera_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

Viewport::Viewport() : window(std::make_unique<QQuickWindow>()), view(new QQuick3DViewport)
{
    // Given its parent only once it is whole, so that the view itself hears that it is now in a window; constructed
    // with a parent, it would not, and would draw its sky but none of its nodes.
    view->setParent(window->contentItem());
    view->setParentItem(window->contentItem());
    window->setColor(Qt::black);
    view->setZ(-1e6);
    view->setVisible(false);
    view->setAcceptedMouseButtons(Qt::NoButton);
    view->setAcceptTouchEvents(false);
    const auto fill = [this] { view->setSize(window->size()); };
    QObject::connect(window.get(), &QWindow::widthChanged, view, fill);
    QObject::connect(window.get(), &QWindow::heightChanged, view, fill);
    window->resize(1280, 720);
    fill();

    // Nodes parented into the view's own scene from C++ are not drawn in Qt 6.4; an imported scene is, and other
    // views (snapshots) can import the same world.
    auto* root = new QQuick3DNode;
    root->setParent(view);
    view->setImportScene(root);
    world = root;
}

Viewport::~Viewport() = default;

void Viewport::ShowScene(GameObject scene)
{
    QObject* root = scene;
    view->setEnvironment(root ? root->property("environment").value<QQuick3DSceneEnvironment*>() : nullptr);
}

void Viewport::AddCamera(CameraLens& camera)
{
    cameras.push_back(&camera);
}

void Viewport::RemoveCamera(CameraLens& camera)
{
    std::erase(cameras, &camera);
}

CameraLens* Viewport::MainCamera() const
{
    CameraLens* best = nullptr;
    for (CameraLens* camera : cameras) {
        if (!best || camera->depth >= best->depth)
            best = camera;
    }
    return best;
}

void Viewport::ChooseCamera()
{
    const CameraLens* lens = MainCamera();
    view->setCamera(lens ? qobject_cast<QQuick3DCamera*>(lens->Object()) : nullptr);
    view->setVisible(lens != nullptr);
    if (lens && appliedMask != lens->cullingMask)
        ApplyMask(lens->cullingMask);
}

void Viewport::NoteLayer(QObject& object)
{
    if (!qobject_cast<QQuick3DNode*>(&object))
        return;
    if (Layered& entry = layered[&object]; !entry.object)
        entry = {&object};
    appliedMask.reset();
}

void Viewport::ApplyMask(LayerMask mask)
{
    appliedMask = mask;
    layered.removeIf([](const auto& entry) { return !entry.value().object; });
    for (Layered& entry : layered) {
        // Qt has no layers, but skips a node without opacity, and that leaves the node active.
        auto* node = qobject_cast<QQuick3DNode*>(entry.object);
        const bool seen = mask & MaskOf(entry.object.Layer());
        if (!seen && !entry.hiddenOpacity) {
            entry.hiddenOpacity = node->localOpacity();
            node->setLocalOpacity(0);
        } else if (seen && entry.hiddenOpacity) {
            node->setLocalOpacity(static_cast<float>(*std::exchange(entry.hiddenOpacity, std::nullopt)));
        }
    }
}
