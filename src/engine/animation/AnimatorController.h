#pragma once

#include "engine/animation/AnimationClip.h"

#include <QStringList>

#include <memory>
#include <optional>

/// What an `Animator` plays: named parameters, and layers of states that parameter conditions move between.
/// It is immutable once built and shared by every animator that plays it.
struct AnimatorController {
    enum class Kind { Float, Int, Bool, Trigger };

    struct Parameter {
        QString name;
        Kind kind = Kind::Float;
        float initial = 0;
    };

    /// A test on one parameter. `If` and `IfNot` read a bool or trigger; a trigger that lets a transition through is
    /// used up.
    struct Condition {
        enum Test { Greater, Less, Equals, NotEqual, If, IfNot };
        QString parameter;
        Test test = If;
        float value = 0;
    };

    /// One clip of a state, and where it sits on the state's blend parameter.
    struct Motion {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0;
        /// Negative plays the clip backwards.
        float speed = 1;
    };

    /// A state plays one clip, or blends neighbouring clips by a float parameter; a state without clips leaves the
    /// layers below showing.
    struct State {
        QString name;
        std::vector<Motion> motions;
        QString blendParameter;
        float speed = 1;
    };

    struct Transition {
        /// Empty: from any state but the target itself.
        QString from;
        QString to;
        /// All must hold.
        std::vector<Condition> conditions;
        /// Seconds of cross-fade.
        float duration = 0.25f;
        /// The share of the source state's clip, from 0 to 1, that must have played; unset: at any time.
        std::optional<float> exitTime;
    };

    /// Later layers override earlier ones on the joints of their mask.
    struct Layer {
        QString name;
        /// Joint names; empty means every joint.
        QStringList mask;
        std::vector<State> states;
        /// Any-state transitions are tried first, then those of the current state, each in order.
        std::vector<Transition> transitions;
        /// The state a layer starts in: the first one.
    };

    QString name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// Controllers by the name an `Animator` in a scene gives; null for an unknown name.
    static std::shared_ptr<const AnimatorController> Named(const QString& name);
};
