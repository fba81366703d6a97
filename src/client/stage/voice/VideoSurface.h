#pragma once

#include "engine/scene/Component.h"
#include "net/voice/VoiceClient.h"

#include <QImage>
#include <QPointer>

/// Shows one voice user's live video on its object: as the texture of a `Model` (a mesh surface) or as the pixels of
/// a `Picture` (an image surface). User id 0 is the local user's own camera or screen. It follows the voice engine
/// that is current when it is bound; while the engine's video observer is off it keeps its last picture. Removing it
/// gives the object its own look back.
class VideoSurface : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, uid, 0)
    /// 0 the camera, 1 the shared screen.
    SCENE_VALUE(int, source, 0)

public:
    /// Shows `user`'s `from` on this object from now on.
    void Bind(quint32 user, Voice::VideoSource from);

    /// Pictures shown so far, and the last one; for the views that check what a screen shows.
    int Frames() const { return frames; }
    const QImage& Last() const { return last; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Follow();
    void Show(quint32 user, Voice::VideoSource from, const QImage& picture);

    QPointer<VoiceClient> engine;
    QMetaObject::Connection heard;
    QImage last;
    int frames = 0;
};
