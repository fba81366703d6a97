#pragma once

#include "engine/scene/GameObject.h"

#include <QColor>
#include <QImage>

#include <functional>

class QQuickItem;

// Handles to the interface's items. Each works on the QML type of the same name. Setting a value from code notifies
// its listeners at once, and only when it changes. A listener lasts as long as its `owner`.

/// Any interface item.
class Widget : public GameObject {
public:
    using GameObject::GameObject;
    Widget(GameObject object) : GameObject(object) { }

    QQuickItem& Item() const;

    /// Opacity of the item together with its children.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    bool Interactable() const;
    void SetInteractable(bool interactable) const;

    bool Focused() const;
    void Focus() const;

    /// In canvas units.
    QVector2D Size() const;
    void SetSize(QVector2D size) const;

    /// The item's centre in screen pixels from the bottom left. Setting it needs an item without anchors.
    QVector2D ScreenPosition() const;
    void SetScreenPosition(QVector2D position) const;
    void CenterInParent() const;

protected:
    void Listen(const char* signal, QObject* owner, std::function<void()> listener) const;
};

class Label : public Widget {
public:
    using Widget::Widget;

    /// What was set last: plain text, or markup with its tags.
    QString Text() const;
    /// Shows `text` exactly as it is.
    void SetText(const QString& text) const;
    /// Shows text in the markup of `RichText`.
    void SetRichText(const QString& markup) const;

    QColor Color() const;
    void SetColor(const QColor& color) const;
};

class Picture : public Widget {
public:
    using Widget::Widget;

    /// "icon:" and the name of a glyph of the icon font, or the address of an image; empty for a plain shape.
    QString Sprite() const;
    void SetSprite(const QString& sprite) const;
    /// Pixels to show instead of the sprite; a null image goes back to the sprite.
    QImage Image() const;
    void SetImage(const QImage& image) const;

    /// The colour of an icon or a plain shape.
    QColor Color() const;
    void SetColor(const QColor& color) const;

    /// How much of a plain shape's width is drawn, from 0 to 1.
    float Fill() const;
    void SetFill(float amount) const;
};

class Button : public Widget {
public:
    using Widget::Widget;

    void SetText(const QString& text) const;
    /// Acts as if the user had clicked.
    void Click() const;
    void OnClick(QObject* owner, std::function<void()> listener) const;
};

class Toggle : public Widget {
public:
    using Widget::Widget;

    bool IsOn() const;
    void SetOn(bool on) const;
    void OnChange(QObject* owner, std::function<void(bool)> listener) const;
};

/// Also works on a `TextBox`.
class InputField : public Widget {
public:
    using Widget::Widget;

    QString Text() const;
    void SetText(const QString& text) const;
    void OnChange(QObject* owner, std::function<void(QString)> listener) const;
};

class Dropdown : public Widget {
public:
    using Widget::Widget;

    QStringList Options() const;
    /// Replaces the options and selects the first.
    void SetOptions(const QStringList& options) const;
    int Value() const;
    void SetValue(int index) const;
    void OnChange(QObject* owner, std::function<void(int)> listener) const;
};

class Slider : public Widget {
public:
    using Widget::Widget;

    float Value() const;
    void SetValue(float value) const;
    void OnChange(QObject* owner, std::function<void(float)> listener) const;
};
