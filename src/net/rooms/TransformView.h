#pragma once

#include "net/rooms/NetworkBehaviour.h"

/// Streams its object's position and rotation from the view's controller, and on every other client walks the object
/// towards each new pose at the pace at which the poses came, so that a few updates a second read as steady motion.
class TransformView : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, syncPosition, true)
    SCENE_VALUE(bool, syncRotation, true)
    /// A jump longer than this, in metres, is taken at once rather than walked.
    SCENE_VALUE(float, teleportDistance, 5.0f)

public:
    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

protected:
    void OnStart() override;

private:
    void OnFrame() override;

    Ref<NetworkView> view;
    QVector3D target;
    QQuaternion targetRotation;
    float speed = 0;
    float turnSpeed = 0;
    double lastSentAt = -1;
    double usualGap = 0;
    bool hasTarget = false;
};
