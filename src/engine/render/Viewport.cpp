#include "engine/render/Viewport.h"

#include "engine/render/CameraLens.h"
#include "engine/render/RenderQuality.h"

#include <QQuickWindow>
#include <QtQuick3D/private/qquick3dcamera_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

namespace {

// Shadows in metres: a small bias against acne, and a reach that covers a venue and its surroundings.
constexpr float kShadowBias = -0.01f;
constexpr float kShadowMapFar = 60;
constexpr float kShadowFactor = 35;

QQuick3DDirectionalLight* KeyLight(QQuick3DObject* node)
{
    if (!node)
        return nullptr;
    if (auto* light = qobject_cast<QQuick3DDirectionalLight*>(node))
        return light;
    for (QQuick3DObject* child : node->childItems())
        if (QQuick3DDirectionalLight* light = KeyLight(child))
            return light;
    return nullptr;
}

} // namespace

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
    view->setTransformOrigin(QQuickItem::TopLeft);
    QObject::connect(window.get(), &QWindow::widthChanged, view, [this] { Fill(); });
    QObject::connect(window.get(), &QWindow::heightChanged, view, [this] { Fill(); });
    window->resize(1280, 720);
    Fill();

    // Nodes parented into the view's own scene from C++ are not drawn in Qt 6.4; an imported scene is, and other
    // views (snapshots) can import the same world.
    auto* root = new QQuick3DNode;
    root->setParent(view);
    view->setImportScene(root);
    world = root;
}

Viewport::~Viewport()
{
    // The view frees what it drew of the world only while the world is still in it.
    view->setImportScene(nullptr);
    delete static_cast<QObject*>(world);
}

void Viewport::ShowScene(GameObject shown)
{
    QObject* root = shown;
    scene = root;
    view->setEnvironment(root ? root->property("environment").value<QQuick3DSceneEnvironment*>() : nullptr);
    ApplyQuality();
}

void Viewport::Fill()
{
    // A lower render scale draws fewer pixels and stretches them over the window.
    const float scale = RenderQuality::Current().renderScale;
    view->setSize(QSizeF(window->size()) * scale);
    view->setScale(1 / scale);
}

void Viewport::ApplyQuality()
{
    Fill();
    if (RenderQuality::CurrentLevel() == RenderQuality::Authored || !scene)
        return;
    const RenderQuality::Profile profile = RenderQuality::Current();
    if (QQuick3DSceneEnvironment* environment = view->environment()) {
        using Environment = QQuick3DSceneEnvironment;
        environment->setAntialiasingMode(profile.antialiasing > 0 ? Environment::MSAA : Environment::NoAA);
        environment->setAntialiasingQuality(profile.antialiasing >= 4 ? Environment::High : Environment::Medium);
    }
    // The first directional light is the scene's key light; the others only fill.
    if (QQuick3DDirectionalLight* key = KeyLight(qobject_cast<QQuick3DObject*>(scene))) {
        key->setCastsShadow(profile.shadows);
        key->setShadowMapQuality(QQuick3DAbstractLight::QSSGShadowMapQuality::ShadowMapQualityMedium);
        key->setShadowBias(kShadowBias);
        key->setShadowMapFar(kShadowMapFar);
        key->setShadowFactor(kShadowFactor);
    }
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
