#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The parts of a loading bar that a load fills in: a plain shape whose width shows the fraction, and the label that
/// gives it in whole percent.
class Loadingbar : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Picture, progressImage)
    SCENE_OBJECT(Label, percentageText)
};
