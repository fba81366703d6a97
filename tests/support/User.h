#pragma once

#include "engine/scene/GameObject.h"

/// Works the window as a person would, with real events. Points are window pixels from the top left.
namespace User {

/// The active object at the end of a path of names such as "LoginPanel/BTN_Login"; null when there is none.
GameObject Find(const QString& path, Inactive inactive = Inactive::Skip);

/// The middle of an item, scrolled into view. Throws when there is no such item or it is off the screen.
QPoint PointOn(const QString& path);

void MoveTo(QPoint point);
void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Click(const QString& path);
void Scroll(QPoint point, int notches);

/// Clicks a field and replaces its text by typing.
void Type(const QString& path, const QString& text);
void KeyDown(Qt::Key key);
void KeyUp(Qt::Key key);
void Tap(Qt::Key key);

} // namespace User
