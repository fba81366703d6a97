#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The input actions that the player can bind to a key. Their names are also the preference keys of the bindings.
class InputValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("only its actions are used")

public:
    enum ButtonType {
        cameraVertical = 0,
        cameraHorizontal,
        cameraZoomInput,
        playerForward,
        playerBackward,
        playerLeftward,
        playerRightward,
        playerJump,
        playerFeather,
        playerSprint,
        fireSpell1,
        fireSpell2,
        fireSpell3,
        fireSpell4,
        fireSpell5,
        fireSpell6,
        interact,
    };
    Q_ENUM(ButtonType)

    static constexpr int kButtonTypeCount = interact + 1;

    /// The action's own name, as shown and as stored: "playerForward".
    static QString Name(ButtonType type);
};
