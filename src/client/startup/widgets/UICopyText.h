#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Copies its label's text to the clipboard when the label is clicked, and fades in the label's first child as a
/// "copied" notice for a few seconds. A chat message is copied whole, whatever characters it holds, with one line
/// break after it.
class UICopyText : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Type { BASIC = 0, CHAT = 1 };
    Q_ENUM(Type)

private:
    SCENE_VALUE(Type, text_Type, BASIC)

public:
    static constexpr float kNoticeSeconds = 3;

    /// What a click puts on the clipboard for this label text.
    static QString Copied(Type type, const QString& text);
    /// Bound to the label's tap.
    Q_INVOKABLE void Copy();

private:
    Routine FadeNotice(GameObject notice);
    RoutineHandle notice;
};
