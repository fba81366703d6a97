#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

#include <memory>

class ClipStream;

/// Plays a clip from its object's place in the world, through the program's sound mixer. With `spatial` the volume
/// falls with the distance between the object and the listener, the main camera: whole within `minDistance`,
/// linearly down to nothing at `maxDistance`; without a main camera it is heard whole. A clip that cannot be read
/// is logged once and the source stays silent. Destroying or disabling the object stops it.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// A 16-bit PCM WAVE file; a relative address is taken from the scene's own folder.
    SCENE_VALUE(QUrl, clip)
    /// 0 to 1.
    SCENE_VALUE(float, volume, 1)
    SCENE_VALUE(bool, loop, false)
    SCENE_VALUE(bool, playOnAwake, false)
    SCENE_VALUE(bool, spatial, true)
    SCENE_VALUE(float, minDistance, 1)
    SCENE_VALUE(float, maxDistance, 20)
    /// The mixer's volume parameter that also scales this source ("MusicVol" for music); none when empty.
    SCENE_VALUE(QString, volumeParameter)

public:
    AudioSource();
    ~AudioSource() override;

    /// From the start of the clip, or from `seconds` into it.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void PlayFrom(float seconds);
    Q_INVOKABLE void Stop();
    /// False once a clip that does not loop has ended.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;
    /// The share of `volume` heard at the listener's distance now, 0 to 1.
    float Attenuation() const;
    /// The gain given to the mixer at the last frame.
    float Gain() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnLateFrame() override;
    bool Prepare();

    std::shared_ptr<ClipStream> stream;
    QUrl prepared;
};
