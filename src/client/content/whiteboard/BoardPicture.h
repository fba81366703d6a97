#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QVector2D>

class BoardSurface;
Q_MOC_INCLUDE("client/content/whiteboard/BoardSurface.h")

/// Shows the whiteboard's drawing on a model in the room, so that people standing there see what is drawn. The
/// picture is drawn again only after the drawing changed, and at most every `refreshSeconds`; the stroke being drawn
/// shows once it is finished. It paints the model's base texture, at the board's whole view.
class BoardPicture : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoardSurface* surface MEMBER surface REQUIRED)
    /// The picture's size in pixels; its shape should be the model's.
    SCENE_VALUE(int, pixelWidth, 1024)
    SCENE_VALUE(int, pixelHeight, 576)
    /// The part of the board shown, in board units: its centre and half its height.
    SCENE_VALUE(QVector2D, viewCenter)
    SCENE_VALUE(float, viewSize, 4.5f)
    SCENE_VALUE(float, refreshSeconds, 0.25f)

public:
    /// How often the picture was drawn, for a look at its cost.
    int refreshes = 0;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Refresh();

    QPointer<BoardSurface> surface;
    bool stale = true;
    double refreshedAt = -1e9;
};
