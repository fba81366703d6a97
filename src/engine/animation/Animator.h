#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <QHash>

class QQuick3DNode;

/// Poses the skeleton under its object by a controller's layered clips, by game time, in the late frame. Scripts
/// steer it through named parameters. A clip event calls the method of that name, without arguments, on every
/// component of the animator's object that has one, and is also emitted as `animationEvent`.
///
/// Parameters of another kind than the call's are converted: a trigger written as a bool is set by true and reset
/// by false. Writing a name that the controller lacks changes nothing and is logged once.
///
/// In QML it is `SkeletonAnimator`, as Qt Quick has an `Animator` of its own.
class Animator : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SkeletonAnimator)
    /// The controller, by name (see `AnimatorController::Named`); code may give one through `SetController`.
    SCENE_VALUE(QString, controller, "")
    /// Plays everything faster or slower; 0 freezes the pose.
    SCENE_VALUE(float, speed, 1)

public:
    Animator();
    ~Animator() override;

    /// Restarts every layer in its first state with the parameters at their initial values, and binds.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return definition.get(); }
    /// Looks up the joints by name under the object again, after bones were added, renamed or replaced. Each joint's
    /// current local placement becomes its rest pose.
    void Rebind();

    Q_INVOKABLE void SetFloat(const QString& name, float value);
    Q_INVOKABLE void SetInteger(const QString& name, int value);
    Q_INVOKABLE void SetBool(const QString& name, bool value);
    Q_INVOKABLE void SetTrigger(const QString& name);
    Q_INVOKABLE void ResetTrigger(const QString& name);
    float GetFloat(const QString& name) const;
    int GetInteger(const QString& name) const;
    /// A trigger reads true while it waits to be used.
    bool GetBool(const QString& name) const;
    bool HasParameter(const QString& name) const;

    int LayerCount() const { return int(layers.size()); }
    /// The state a layer is in, or is fading into; empty for a layer that does not exist.
    QString CurrentState(int layer = 0) const;
    /// How far the current state has played: 0 to 1 through each pass, counting up across loops.
    float StateTime(int layer = 0) const;
    bool InTransition(int layer = 0) const;
    /// The share that a clip has in a layer's pose now, through blends and cross-fades.
    float ClipWeight(int layer, const QString& clip) const;

signals:
    void animationEvent(const QString& name);

private:
    struct JointPose {
        QQuaternion rotation;
        QVector3D offset;
        float weight = 0;
    };
    using Pose = std::vector<JointPose>;

    struct Playing {
        int state = -1;
        double time = 0;
    };

    struct LayerRun {
        Playing current;
        Playing previous;
        /// A cross-fade interrupted by another fades out of the pose it had reached, which `frozen` holds.
        bool previousFrozen = false;
        Pose frozen;
        /// What the layer showed last.
        Pose shown;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        bool Fading() const { return fadeElapsed < fadeDuration; }
    };

    struct Binding {
        QPointer<QQuick3DNode> node;
        QQuaternion restRotation;
        QVector3D restPosition;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    int ParameterIndex(const QString& name) const;
    void Write(const QString& name, float value, bool asBool);
    bool Holds(const AnimatorController::Condition& condition) const;
    void ChooseTransition(std::size_t layer);
    void Advance(std::size_t layer, float seconds);
    void MotionWeights(const AnimatorController::State& state, std::vector<float>& weights) const;
    double StateRate(const AnimatorController::State& state);
    void Sample(std::size_t layer, const Playing& playing, Pose& pose);
    void FireEvents(const AnimatorController::State& state, double from, double to);
    void Apply();

    std::shared_ptr<const AnimatorController> definition;
    std::vector<float> values;
    QHash<QString, int> parameterIndex;
    std::vector<LayerRun> layers;
    /// Per layer and state, the index of each motion's clip tracks' joints; -1 for a joint not found.
    std::vector<std::vector<std::vector<std::vector<int>>>> trackJoints;
    /// Per layer, whether each joint is in its mask.
    std::vector<std::vector<bool>> masks;
    std::vector<Binding> joints;
    Pose output;
    Pose current;
    Pose previous;
    Pose scratch;
    std::vector<float> weights;
};
