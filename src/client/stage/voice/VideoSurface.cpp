/*
 * Paints the frames that the voice engine signals onto the object, after Show has dropped those of
 * other users and sources. Bind and OnStart both go through Follow, which keeps at most one
 * connection to the current engine. OnDestroy cuts that connection before it clears the surface.
 */
#include "client/stage/voice/VideoSurface.h"

#include "client/stage/voice/AgoraManager.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Widgets.h"

#include <QQuickItem>

namespace {

constexpr auto kTexture = "_MainTex";

} // namespace

void VideoSurface::Bind(quint32 user, Voice::VideoSource from)
{
    // Ids above the int range wrap to negative here, and the cast back in Show restores them:
    // 3000000000 is held as -1294967296.
    uid = int(user);
    source = int(from);
    Follow();
}

void VideoSurface::OnStart()
{
    Follow();
}

void VideoSurface::Follow()
{
    AgoraManager* voice = AgoraManager::Find();
    VoiceClient* current = voice && voice->app ? voice->app->mRtcEngine.get() : nullptr;
    // Without this test a Bind after OnStart would reconnect to the same engine for nothing. A
    // destroyed engine makes `heard` false, so its successor is always connected anew.
    if (current == engine && heard)
        return;
    QObject::disconnect(heard);
    engine = current;
    if (!current)
        return;
    heard =
        connect(current, &VoiceClient::videoFrame, this,
                [this](quint32 user, Voice::VideoSource from, const QImage& picture) { Show(user, from, picture); });
}

void VideoSurface::Show(quint32 user, Voice::VideoSource from, const QImage& picture)
{
    if (user != quint32(uid) || int(from) != source || picture.isNull())
        return;
    AgoraManager* voice = AgoraManager::Find();
    if (!voice || !voice->app || !voice->app->videoObserver)
        return;
    last = picture;
    ++frames;
    if (qobject_cast<QQuickItem*>(static_cast<QObject*>(Object())))
        Picture(Object()).SetImage(picture);
    else
        Mesh(Object()).SetTexture(kTexture, picture);
}

void VideoSurface::OnDestroy()
{
    QObject::disconnect(heard);
    // With no frame shown the object still has its own look, and there is nothing to clear.
    if (!Object() || frames == 0)
        return;
    if (qobject_cast<QQuickItem*>(static_cast<QObject*>(Object())))
        Picture(Object()).SetImage({});
    else
        Mesh(Object()).SetTexture(kTexture, {});
}
