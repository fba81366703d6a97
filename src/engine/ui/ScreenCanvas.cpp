/*
 * Ties a flat item covering the window to a node in the 3D scene. Children declared in QML are
 * sorted between the two trees: items go to the surface, 3D objects to the node. Fit rescales the
 * surface whenever the window changes size, and a small component on the node shows or hides it as
 * the node is enabled or disabled.
 */
#include "engine/ui/ScreenCanvas.h"

#include "engine/render/Viewport.h"
#include "engine/scene/Component.h"

#include <QQuickWindow>

namespace {

constexpr QSizeF kUsualSize(1280, 720);
constexpr QSizeF kSmallestSize(1120, 540);

/// Shows a canvas's items exactly while the canvas is active.
class SurfaceSwitch : public Component {
public:
    explicit SurfaceSwitch(QQuickItem& surface) : surface(surface) { }

private:
    int StartOrder() const override { return std::numeric_limits<int>::min(); }
    void OnEnable() override { surface.setVisible(true); }
    void OnDisable() override { surface.setVisible(false); }

    QQuickItem& surface;
};

qreal ScaleToFit(QSizeF content, QSizeF window)
{
    // The smaller ratio is the largest scale at which the content fits in both directions.
    return std::min(window.width() / content.width(), window.height() / content.height());
}

} // namespace

ScreenCanvas::ScreenCanvas() : surface(new QQuickItem)
{
    QQuickWindow& window = Viewport::Current().Window();
    // The surface stays hidden until the switch is enabled, so a canvas that starts inactive does
    // not appear.
    surface->setVisible(false);
    // The QObject parent decides when the surface is deleted, the item parent where it is drawn.
    surface->setParent(this);
    surface->setParentItem(window.contentItem());
    // Items scale about their centre by default, which would move the surface away from the
    // window's corner.
    surface->setTransformOrigin(QQuickItem::TopLeft);
    connect(&window, &QWindow::widthChanged, this, &ScreenCanvas::Fit);
    connect(&window, &QWindow::heightChanged, this, &ScreenCanvas::Fit);
    Fit();
}

void ScreenCanvas::componentComplete()
{
    QQuick3DNode::componentComplete();
    auto* toggle = new SurfaceSwitch(*surface);
    toggle->setParent(this);
    // QML completes only the objects it creates, so this one is completed by hand, after it has
    // its parent.
    static_cast<QQmlParserStatus*>(toggle)->componentComplete();
}

QQmlListProperty<QObject> ScreenCanvas::Content()
{
    const auto append = [](QQmlListProperty<QObject>* list, QObject* child) {
        auto* canvas = static_cast<ScreenCanvas*>(list->object);
        if (auto* item = qobject_cast<QQuickItem*>(child)) {
            // Both parents are needed: one owns the item, the other draws it.
            item->setParent(canvas->surface);
            item->setParentItem(canvas->surface);
        } else if (auto* spatial = qobject_cast<QQuick3DObject*>(child)) {
            spatial->setParentItem(canvas);
        }
    };
    // Only appending is supported; QML cannot count, read or clear the list.
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void ScreenCanvas::SetReferenceWidth(qreal width)
{
    referenceWidth = width;
    Fit();
}

// The window size is raised to at least 1 × 1, so the scale is never zero when the size is divided
// by it.
void ScreenCanvas::Fit()
{
    // Below the usual size the canvas gives up room before it shrinks its text.
    const QSizeF window = Viewport::Current().Window().size().expandedTo({1, 1});
    // A 1920 × 1080 window gets scale 1.5. At 1200 × 600 the usual size would need 0.83, but the
    // smallest still fits at full scale, so the scale is 1. At 800 × 400 it is about 0.71, giving
    // a canvas of 1120 × 560.
    const qreal usual = std::max(ScaleToFit(kUsualSize, window), std::min(ScaleToFit(kSmallestSize, window), 1.0));
    const qreal scale = referenceWidth > 0 ? window.width() / referenceWidth : usual;
    surface->setScale(scale);
    // Dividing by the scale makes the scaled surface cover the window exactly: 1920 × 1080 at 1.5
    // is laid out as 1280 × 720.
    surface->setSize(window / scale);
    emit resized();
}
