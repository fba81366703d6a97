#pragma once

#include "engine/scene/Component.h"

/// Marks a stand's catalogue slot as carrying a PDF link, once the companion gave it one.
class PdfLinkChecker : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isActive, false)
};
