/*
 * Gives C++ typed handles to interface items made in QML. The handles keep no state: general
 * settings go to the QQuickItem, and those of a particular control are read and written as QML
 * properties by name. Events pass through Listen, which attaches a relay to the item, and the
 * change listeners then read the current value back through the handle.
 */
#include "engine/ui/Widgets.h"

#include "engine/render/Screen.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SignalRelay.h"

#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

// Throws for an object that is not an item, so the methods built on it need no check of their own.
QQuickItem& Widget::Item() const
{
    if (auto* item = qobject_cast<QQuickItem*>(&Require()))
        return *item;
    throw std::runtime_error("\"" + Name().toStdString() + "\" is not an interface item");
}

float Widget::Alpha() const
{
    return static_cast<float>(Item().opacity());
}

void Widget::SetAlpha(float alpha) const
{
    Item().setOpacity(alpha);
}

bool Widget::Interactable() const
{
    // Reads the item's own flag. The public isEnabled would also be false when only an ancestor is
    // disabled.
    return QQuickItemPrivate::get(&Item())->explicitEnable;
}

void Widget::SetInteractable(bool interactable) const
{
    Item().setEnabled(interactable);
}

bool Widget::Focused() const
{
    return Item().hasActiveFocus();
}

void Widget::Focus() const
{
    // With the Tab reason, Qt's controls show their keyboard focus mark, as they would not for a
    // mouse click.
    Item().forceActiveFocus(Qt::TabFocusReason);
}

QVector2D Widget::Size() const
{
    return QVector2D(QPointF(Item().width(), Item().height()));
}

void Widget::SetSize(QVector2D size) const
{
    Item().setSize({size.x(), size.y()});
}

QVector2D Widget::ScreenPosition() const
{
    // Half the size is the centre in the item's own coordinates, (50, 20) for a 100 × 40 item. It
    // is mapped to the window and then to screen pixels.
    return Screen::FromWindow(Item().mapToScene((Size() / 2).toPointF()));
}

void Widget::SetScreenPosition(QVector2D position) const
{
    // An item's position is its top left corner within its parent, so half the size is taken off:
    // a centre at (200, 100) puts a 100 × 40 item at (150, 80). An item without a parent is left
    // alone.
    if (const QQuickItem* parent = Item().parentItem())
        Item().setPosition(parent->mapFromScene(Screen::ToWindow(position)) - (Size() / 2).toPointF());
}

void Widget::CenterInParent() const
{
    // An anchor keeps the item centred when either size changes later. Anchors have no public C++
    // interface, hence the private header.
    QQuickItemPrivate::get(&Item())->anchors()->setCenterIn(Item().parentItem());
}

void Widget::Listen(const char* signal, QObject* owner, std::function<void()> listener) const
{
    // The relay makes itself a child of the sender, which deletes it. Each call adds another
    // relay, so listening twice means being called twice. With a null `owner` the listener is
    // never called.
    new SignalRelay(Require(), signal, owner, std::move(listener));
}

QString Label::Text() const
{
    // Markup comes first because `text` then holds the converted form, not what the caller set.
    const QString markup = Property("markup").toString();
    return markup.isEmpty() ? Property("text").toString() : markup;
}

void Label::SetText(const QString& text) const
{
    // Left in place, the old markup would still be returned by Text().
    SetProperty("markup", QString());
    SetProperty("text", text);
}

void Label::SetRichText(const QString& markup) const
{
    SetProperty("text", QString());
    // `markup` keeps the source for Text() to return, while `text` receives the converted version.
    SetProperty("markup", markup);
    SetProperty("text", RichText::ToStyled(markup));
}

QColor Label::Color() const
{
    return Property("color").value<QColor>();
}

void Label::SetColor(const QColor& color) const
{
    SetProperty("color", color);
}

QString Picture::Sprite() const
{
    return Property("sprite").toString();
}

void Picture::SetSprite(const QString& sprite) const
{
    SetProperty("sprite", sprite);
}

QImage Picture::Image() const
{
    return Property("image").value<QImage>();
}

void Picture::SetImage(const QImage& image) const
{
    SetProperty("image", image);
}

QColor Picture::Color() const
{
    return Property("color").value<QColor>();
}

void Picture::SetColor(const QColor& color) const
{
    SetProperty("color", color);
}

float Picture::Fill() const
{
    return Property("fill").toFloat();
}

void Picture::SetFill(float amount) const
{
    SetProperty("fill", std::clamp(amount, 0.0f, 1.0f));
}

void Button::SetText(const QString& text) const
{
    SetProperty("text", text);
}

void Button::Click() const
{
    // Emits the signal by name, so listeners run during the call. Nothing here asks whether the
    // button is enabled.
    QMetaObject::invokeMethod(&Require(), "clicked");
}

void Button::OnClick(QObject* owner, std::function<void()> listener) const
{
    Listen(SIGNAL(clicked()), owner, std::move(listener));
}

bool Toggle::IsOn() const
{
    return Property("checked").toBool();
}

void Toggle::SetOn(bool on) const
{
    SetProperty("checked", on);
}

void Toggle::OnChange(QObject* owner, std::function<void(bool)> listener) const
{
    // The relay passes no arguments, so the listener's value is read when the signal arrives. The
    // copied handle keeps this independent of the Toggle that OnChange was called on.
    Listen(SIGNAL(checkedChanged()), owner, [self = *this, listener = std::move(listener)] { listener(self.IsOn()); });
}

QString InputField::Text() const
{
    return Property("text").toString();
}

void InputField::SetText(const QString& text) const
{
    // Equal text is not written at all, so a listener can put back a corrected text without
    // setting off an endless round of changes.
    if (text != Text())
        SetProperty("text", text);
}

void InputField::OnChange(QObject* owner, std::function<void(QString)> listener) const
{
    Listen(SIGNAL(textChanged()), owner, [self = *this, listener = std::move(listener)] { listener(self.Text()); });
}

QStringList Dropdown::Options() const
{
    // A model that cannot be converted to a list of strings reads as an empty list.
    return Property("model").toStringList();
}

void Dropdown::SetOptions(const QStringList& options) const
{
    SetProperty("model", options);
}

int Dropdown::Value() const
{
    return Property("currentIndex").toInt();
}

void Dropdown::SetValue(int index) const
{
    SetProperty("currentIndex", index);
}

void Dropdown::OnChange(QObject* owner, std::function<void(int)> listener) const
{
    // The listener receives the index, not the option's text; Options() gives the list to look it
    // up in.
    Listen(SIGNAL(currentIndexChanged()), owner,
           [self = *this, listener = std::move(listener)] { listener(self.Value()); });
}

float Slider::Value() const
{
    return Property("value").toFloat();
}

void Slider::SetValue(float value) const
{
    SetProperty("value", value);
}

void Slider::OnChange(QObject* owner, std::function<void(float)> listener) const
{
    // Changes made through SetValue arrive here as well as the user's, so a listener that must
    // tell them apart needs its own flag.
    Listen(SIGNAL(valueChanged()), owner, [self = *this, listener = std::move(listener)] { listener(self.Value()); });
}
