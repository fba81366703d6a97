#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The sign-in form's keyboard order. Each Tab moves the focus one step round e-mail, password, remember me, sign
/// in, sign up, English, Turkish and back to e-mail; Return or Enter signs in from anywhere in the form. A control
/// that the form does not show is stepped over.
class TabbingSystem : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Widget, mailField)
    SCENE_OBJECT(Widget, passwordField)
    SCENE_OBJECT(Button, loginButton)
    SCENE_OPTIONAL_OBJECT(Widget, signUpButton)
    // QML reads a capitalised name as an attached object, so the scene sets these three by lower-case names.
    Q_PROPERTY(QObject* engToggle MEMBER ENGToggle REQUIRED)
    Q_PROPERTY(QObject* trToggle MEMBER TRToggle REQUIRED)
    Q_PROPERTY(QObject* rememberMeToggle MEMBER RememberMeToggle REQUIRED)

public:
    Widget ENGToggle;
    Widget TRToggle;
    Widget RememberMeToggle;

public:
    static constexpr float kInitializeSeconds = 0.5f;
    static constexpr int kCycleLength = 7;

    int focusIndex = 0;

    /// Puts the cycle back at the e-mail field.
    Q_INVOKABLE void initialize();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    /// The control that a Tab from `index` selects.
    Widget Control(int index) const;
};
