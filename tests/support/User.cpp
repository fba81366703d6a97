/*
 * Turns names and points into real Qt input events on the current engine's window. `Find` resolves
 * a path of names to an object, `PointOn` lays it out, scrolls to it and gives its middle, and the
 * mouse functions act on that point. Modifier keys pressed with `KeyDown` stay in `heldModifiers`
 * and accompany later mouse presses and keys until `KeyUp`, so the two calls belong in pairs.
 */
#include "support/User.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

QQuickWindow* Window()
{
    return &Engine::Current().Window();
}

Qt::KeyboardModifiers heldModifiers;

void Collect(GameObject object, const QString& name, std::vector<GameObject>& found)
{
    for (const GameObject& child : object.Children()) {
        if (child.Name() == name)
            found.push_back(child);
        // The search goes on below a match too, so objects of the same name nested in each other
        // are all found.
        Collect(child, name, found);
    }
}

/// Layouts are stale until they are polished, which otherwise waits for the next picture.
void Polish(QQuickItem& item)
{
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            Polish(*child);
    }
    item.ensurePolished();
}

void ScrollIntoView(QQuickItem& item)
{
    // Goes from the nearest flickable outwards and measures anew for each, because moving an inner
    // view also moves the item within the outer ones.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal y = item.mapToItem(view, item.boundingRect().center()).y();
        // Brings the item's centre to the middle of the view: with `contentY` 100, a height of 400
        // and `y` at 500, `contentY` becomes 400 and the centre lands at 200.
        if (y < 0 || y > view->height())
            view->setProperty("contentY", view->property("contentY").toReal() + y - view->height() / 2);
    }
}

void SendKey(QTest::KeyAction action, Qt::Key key)
{
    const Qt::KeyboardModifier modifier = key == Qt::Key_Shift     ? Qt::ShiftModifier
                                          : key == Qt::Key_Control ? Qt::ControlModifier
                                          : key == Qt::Key_Alt     ? Qt::AltModifier
                                                                   : Qt::NoModifier;
    // Updated before the event goes out, so a Shift press already carries Shift and its release no
    // longer does. Ordinary keys map to `NoModifier`, which changes nothing.
    heldModifiers.setFlag(modifier, action == QTest::Press);
    // Qt's codes in this range equal ASCII with capital letters, so `Key_A` sends the text `a`,
    // even while Shift is held.
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    QTest::simulateEvent(Window(), action == QTest::Press, key, heldModifiers,
                         printable ? QString(QChar(key).toLower()) : QString(), false);
}

} // namespace

GameObject User::Find(const QString& path, Inactive inactive)
{
    // Drop-down lists open in the window's overlay, outside every scene.
    std::vector<GameObject> found = {GameObject::World()};
    for (QQuickItem* layer : Window()->contentItem()->childItems()) {
        if (layer->inherits("QQuickOverlay"))
            found.emplace_back(layer);
    }
    // Each name may lie at any depth below a match of the one before, so a path can leave out the
    // levels between.
    for (const QString& name : path.split('/')) {
        for (const GameObject& root : std::exchange(found, {}))
            Collect(root, name, found);
    }
    // An active match wins over inactive ones found earlier; with `Inactive::Include` the first
    // inactive one is the fallback.
    const auto active = std::ranges::find_if(found, [](GameObject object) { return object.ActiveInHierarchy(); });
    if (active != found.end())
        return *active;
    return inactive == Inactive::Include && !found.empty() ? found.front() : GameObject();
}

QPoint User::PointOn(const QString& path)
{
    const Widget widget = Find(path);
    if (!widget)
        throw std::runtime_error("nothing named " + path.toStdString() + " is showing");
    // Layout comes first, then scrolling, then the mapping to a point, as each step relies on the
    // positions the previous one settled.
    Polish(*Window()->contentItem());
    ScrollIntoView(widget.Item());
    const QPoint point = widget.Item().mapToScene(widget.Item().boundingRect().center()).toPoint();
    if (!QRect({}, Window()->size()).contains(point))
        throw std::runtime_error(path.toStdString() + " is off the screen");
    return point;
}

void User::MoveTo(QPoint point)
{
    QTest::mouseMove(Window(), point);
}

void User::Press(QPoint point, Qt::MouseButton button)
{
    MoveTo(point);
    QTest::mousePress(Window(), button, heldModifiers, point);
}

void User::Release(QPoint point, Qt::MouseButton button)
{
    QTest::mouseRelease(Window(), button, heldModifiers, point);
}

void User::Click(const QString& path)
{
    const QPoint point = PointOn(path);
    Press(point);
    Release(point);
}

void User::Scroll(QPoint point, int notches)
{
    // Qt counts 120 per wheel notch, and positive turns scroll up: -2 notches send -240 and move
    // towards the end of a list.
    QWheelEvent wheel(point, Window()->mapToGlobal(point), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &wheel);
}

void User::Type(const QString& path, const QString& text)
{
    Click(path);
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    Tap(Qt::Key_Backspace);
    // Characters travel as text without a key code, so those on no particular key can be typed
    // too. An empty `text` just clears the field.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void User::KeyDown(Qt::Key key)
{
    SendKey(QTest::Press, key);
}

void User::KeyUp(Qt::Key key)
{
    SendKey(QTest::Release, key);
}

void User::Tap(Qt::Key key)
{
    KeyDown(key);
    KeyUp(key);
}
