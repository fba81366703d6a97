#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

// Components that dress an object for the current language, once, as they start.

/// Gives a label its text from the table. A `Label` with a `textKey` has one built in.
class LanguageSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_OBJECT(Label, objectText)
    /// Written only when there is no `objectText`.
    SCENE_OPTIONAL_OBJECT(Label, objectTmp)
    SCENE_VALUE(int, textFieldType)

    void OnStart() override;
};

/// Chooses the sprite of the picture it sits on.
class LanguageImageSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, turkishImage)
    SCENE_VALUE(QString, englishImage)

    void OnStart() override;
};

/// Chooses the material of the model it sits on.
class LanguageMaterialSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QObject, turkishMat)
    SCENE_REF(QObject, englishMat)

    void OnStart() override;
};
