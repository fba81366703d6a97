/*
 * Plays a controller's layered states on the 3D nodes below the object. SetController resets
 * parameters and layers, then Rebind finds the joints by name and builds the index tables and pose
 * buffers. In each late frame every layer may change state, advances its clock, fires events and
 * samples its pose, cross-fading if needed; Apply then lays the layers over the rest pose in
 * order. State time counts passes of the motion, not seconds. The member `weights` is scratch
 * space shared by these steps and holds the shares of the state measured last.
 */
#include "engine/animation/Animator.h"

#include <QSet>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include <cmath>

namespace {

using Controller = AnimatorController;

// Turns a count of passes into a place within the clip. A looping clip at 2.3 is at 0.3, and at
// 1.0 it is back at 0; one that does not loop stays at 1, holding its last frame.
float Fraction(double time, bool loop)
{
    if (!loop)
        return float(std::clamp(time, 0.0, 1.0));
    return float(time - std::floor(time));
}

int StateIndex(const Controller::Layer& layer, const QString& name)
{
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name)
            return int(i);
    }
    return -1;
}

/// The clip that sets a state's pace, loops and events: its heaviest motion.
std::size_t Dominant(const std::vector<float>& weights)
{
    // On a tie the first motion wins. The list must not be empty, or the index would point at
    // nothing.
    return std::size_t(std::ranges::max_element(weights) - weights.begin());
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreate()
{
    // A controller already set from code takes precedence over the one given by name.
    if (!controller.isEmpty() && !definition) {
        auto named = AnimatorController::Named(controller);
        if (!named)
            throw std::runtime_error("no animator controller named " + controller.toStdString());
        SetController(std::move(named));
    }
}

// `next` must not be null, as it is read at once. Parameters return to their initial values and
// every layer starts over in its first state, so each layer needs at least one state.
void Animator::SetController(std::shared_ptr<const AnimatorController> next)
{
    definition = std::move(next);
    values.clear();
    parameterIndex.clear();
    for (const Controller::Parameter& parameter : definition->parameters) {
        parameterIndex.insert(parameter.name, int(values.size()));
        values.push_back(parameter.initial);
    }
    layers.assign(definition->layers.size(), LayerRun());
    for (LayerRun& layer : layers)
        layer.current.state = 0;
    Rebind();
}

// Rebuilds everything that depends on the scene's nodes: bindings, track indices, masks and pose
// buffers. Parameters, current states and their times are kept, so it can run again when the model
// below the object changes.
void Animator::Rebind()
{
    if (!definition)
        return;
    // Only joints that some clip moves are bound; other nodes keep whatever pose they have.
    QSet<QString> animated;
    for (const Controller::Layer& layer : definition->layers) {
        for (const Controller::State& state : layer.states) {
            for (const Controller::Motion& motion : state.motions) {
                for (const JointTrack& track : motion.clip->tracks)
                    animated.insert(track.joint);
            }
        }
    }

    // Restore the rest pose before taking it again, so that a rebind mid-animation keeps the same rest.
    for (const Binding& joint : joints) {
        // Mirrored is applied when the rest is taken and again when it is written back, so it has
        // to be its own inverse.
        if (joint.node) {
            joint.node->setRotation(Mirrored(joint.restRotation));
            joint.node->setPosition(Mirrored(joint.restPosition));
        }
    }
    joints.clear();
    QHash<QString, int> jointIndex;
    // Walks the tree depth first, parent before children. A child that is no 3D node is skipped
    // with all that lies below it.
    const std::function<void(QObject*)> collect = [&](QObject* parent) {
        for (QObject* child : parent->children()) {
            auto* node = qobject_cast<QQuick3DNode*>(child);
            if (!node)
                continue;
            if (animated.contains(node->objectName())) {
                const auto found = jointIndex.constFind(node->objectName());
                const Binding binding{node, Mirrored(node->rotation()), Mirrored(node->position())};
                if (found == jointIndex.constEnd()) {
                    jointIndex.insert(node->objectName(), int(joints.size()));
                    joints.push_back(binding);
                } else {
                    // If two nodes share a name, the one found later takes over the slot, so the
                    // index stays valid and only that node is animated.
                    joints[std::size_t(*found)] = binding;
                }
            }
            collect(node);
        }
    };
    collect(Object());

    // The table is nested as layer, state, motion, track, in the controller's own order. Sample
    // can then go from a track to its joint without a lookup by name; -1 marks a joint the scene
    // does not have. An empty mask lets the layer move every joint.
    trackJoints.assign(definition->layers.size(), {});
    masks.assign(definition->layers.size(), std::vector<bool>(joints.size(), false));
    for (std::size_t l = 0; l < definition->layers.size(); ++l) {
        const Controller::Layer& layer = definition->layers[l];
        for (const auto& [name, index] : jointIndex.asKeyValueRange())
            masks[l][std::size_t(index)] = layer.mask.isEmpty() || layer.mask.contains(name);
        for (const Controller::State& state : layer.states) {
            auto& stateTracks = trackJoints[l].emplace_back();
            for (const Controller::Motion& motion : state.motions) {
                auto& motionTracks = stateTracks.emplace_back();
                for (const JointTrack& track : motion.clip->tracks)
                    motionTracks.push_back(jointIndex.value(track.joint, -1));
            }
        }
    }
    // All buffers get one entry per bound joint, because sampling, fading and the swap of poses
    // use the same indices throughout.
    const Pose empty(joints.size());
    output = current = previous = scratch = empty;
    for (LayerRun& layer : layers)
        layer.frozen = layer.shown = empty;
}

int Animator::ParameterIndex(const QString& name) const
{
    return parameterIndex.value(name, -1);
}

// Every parameter is stored as a float, shaped by its declared kind: 2.6 becomes 3 for an Int and
// 1 for a Bool or Trigger. `asBool` forces 0 or 1 whatever the kind. An unknown name changes
// nothing.
void Animator::Write(const QString& name, float value, bool asBool)
{
    const int index = ParameterIndex(name);
    if (index < 0) {
        Log::Once(Object().Name() + ": the animator has no parameter " + name);
        return;
    }
    const Controller::Kind kind = definition->parameters[std::size_t(index)].kind;
    if (kind == Controller::Kind::Bool || kind == Controller::Kind::Trigger || asBool)
        value = value != 0 ? 1.0f : 0.0f;
    else if (kind == Controller::Kind::Int)
        value = std::round(value);
    values[std::size_t(index)] = value;
}

void Animator::SetFloat(const QString& name, float value)
{
    Write(name, value, false);
}

void Animator::SetInteger(const QString& name, int value)
{
    Write(name, float(value), false);
}

void Animator::SetBool(const QString& name, bool value)
{
    Write(name, value ? 1.0f : 0.0f, true);
}

void Animator::SetTrigger(const QString& name)
{
    Write(name, 1, true);
}

void Animator::ResetTrigger(const QString& name)
{
    Write(name, 0, true);
}

// An unknown parameter reads as 0. Conditions go through here as well, so for a missing name `If`
// fails and `IfNot` holds.
float Animator::GetFloat(const QString& name) const
{
    const int index = ParameterIndex(name);
    return index < 0 ? 0.0f : values[std::size_t(index)];
}

int Animator::GetInteger(const QString& name) const
{
    return int(std::lround(GetFloat(name)));
}

bool Animator::GetBool(const QString& name) const
{
    return GetFloat(name) != 0;
}

bool Animator::HasParameter(const QString& name) const
{
    return ParameterIndex(name) >= 0;
}

// During a cross-fade this is already the state being faded to, since a transition switches
// `current` at its start.
QString Animator::CurrentState(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    return definition->layers[std::size_t(layer)].states[std::size_t(layers[std::size_t(layer)].current.state)].name;
}

float Animator::StateTime(int layer) const
{
    return layer < 0 || layer >= LayerCount() ? 0.0f : float(layers[std::size_t(layer)].current.time);
}

bool Animator::InTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && layers[std::size_t(layer)].Fading();
}

// Adds up the shares of all motions that use the clip, in both states of a fade. With the fade at
// 0.4, a share of 0.5 in the new state and 1 in the old one give 0.2 + 0.6 = 0.8. A frozen start
// pose is left out, as it no longer belongs to a single state.
float Animator::ClipWeight(int layer, const QString& clip) const
{
    if (layer < 0 || layer >= LayerCount())
        return 0;
    const LayerRun& run = layers[std::size_t(layer)];
    const Controller::Layer& definitionLayer = definition->layers[std::size_t(layer)];
    const float fade = run.Fading() ? run.fadeElapsed / run.fadeDuration : 1.0f;
    const auto share = [&](const Playing& playing) {
        const Controller::State& state = definitionLayer.states[std::size_t(playing.state)];
        std::vector<float> shares;
        MotionWeights(state, shares);
        float total = 0;
        for (std::size_t i = 0; i < state.motions.size(); ++i) {
            if (state.motions[i].clip->name == clip)
                total += shares[i];
        }
        return total;
    };
    float weight = fade * share(run.current);
    if (run.Fading() && !run.previousFrozen)
        weight += (1 - fade) * share(run.previous);
    return weight;
}

bool Animator::Holds(const Controller::Condition& condition) const
{
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
    case Controller::Condition::Greater: return value > condition.value;
    case Controller::Condition::Less: return value < condition.value;
    // The comparison is exact. That suits Int and Bool parameters, which Write has rounded, better
    // than a Float that was computed.
    case Controller::Condition::Equals: return value == condition.value;
    case Controller::Condition::NotEqual: return value != condition.value;
    case Controller::Condition::If: return value != 0;
    case Controller::Condition::IfNot: return value == 0;
    }
    return false;
}

// Takes at most one transition per call. Those without a source state are tried first, then those
// leaving the current state, each group in the controller's order, so the order in the list
// decides when several would hold.
void Animator::ChooseTransition(std::size_t l)
{
    const Controller::Layer& layer = definition->layers[l];
    LayerRun& run = layers[l];
    const QString& from = layer.states[std::size_t(run.current.state)].name;
    for (const bool anyState : {true, false}) {
        for (const Controller::Transition& transition : layer.transitions) {
            if (transition.from.isEmpty() != anyState || (!anyState && transition.from != from))
                continue;
            const int target = StateIndex(layer, transition.to);
            // A transition from any state into the current one is passed over; otherwise it would
            // restart the state on every frame in which its conditions hold.
            if (target < 0 || (anyState && target == run.current.state))
                continue;
            // The exit time is counted in passes too: 0.9 on a two-second clip at normal speed
            // comes after 1.8 seconds.
            if (transition.exitTime && run.current.time < *transition.exitTime)
                continue;
            if (!std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); }))
                continue;
            // Triggers are used up only by the transition that is taken, so one SetTrigger does
            // not start a second one. Layers are handled in order, and a later layer no longer
            // sees a trigger that an earlier one used.
            for (const Controller::Condition& condition : transition.conditions) {
                const int index = ParameterIndex(condition.parameter);
                if (index >= 0 && definition->parameters[std::size_t(index)].kind == Controller::Kind::Trigger)
                    values[std::size_t(index)] = 0;
            }
            // A transition that interrupts a fade starts from the mixture last shown, not from
            // either state, which would make the joints jump. `shown` still holds the previous
            // frame's pose here, as sampling comes later.
            run.previousFrozen = run.Fading();
            if (run.previousFrozen)
                run.frozen = run.shown;
            run.previous = run.current;
            run.current = {target, 0};
            run.fadeElapsed = 0;
            run.fadeDuration = transition.duration;
            return;
        }
    }
}

// Gives each motion its share of the state, summing to 1. Thresholds must ascend. For thresholds
// 0, 2 and 6, a value of 3 lies a quarter of the way from 2 to 6, so the shares are 0, 0.75 and
// 0.25. Values beyond either end use the end motion alone, and without a blend parameter the first
// motion has it all.
void Animator::MotionWeights(const Controller::State& state, std::vector<float>& shares) const
{
    const std::size_t count = state.motions.size();
    shares.assign(count, 0.0f);
    if (count == 0)
        return;
    if (count == 1 || state.blendParameter.isEmpty()) {
        shares[0] = 1;
        return;
    }
    const float value = GetFloat(state.blendParameter);
    if (value <= state.motions.front().threshold) {
        shares.front() = 1;
        return;
    }
    if (value >= state.motions.back().threshold) {
        shares.back() = 1;
        return;
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float low = state.motions[i].threshold;
        const float high = state.motions[i + 1].threshold;
        if (value >= low && value <= high) {
            const float t = high > low ? (value - low) / (high - low) : 0.0f;
            shares[i] = 1 - t;
            shares[i + 1] = t;
            return;
        }
    }
}

// Passes per second, averaged over the blended motions so that they stay in step. Equal shares of
// a one-second and a two-second clip give 0.5 + 0.25 = 0.75. The sign of a motion's speed is
// dropped because Sample handles backward play. The shares stay in `weights`, where the callers
// look for the dominant motion.
double Animator::StateRate(const Controller::State& state)
{
    MotionWeights(state, weights);
    double rate = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i)
        rate += weights[i] * std::abs(state.motions[i].speed) / std::max(state.motions[i].clip->length, 1e-3f);
    return rate * state.speed;
}

void Animator::Advance(std::size_t l, float seconds)
{
    const Controller::Layer& layer = definition->layers[l];
    LayerRun& run = layers[l];
    const Controller::State& state = layer.states[std::size_t(run.current.state)];
    if (!state.motions.empty()) {
        const double from = run.current.time;
        double to = from + StateRate(state) * seconds;
        // If the heaviest clip does not loop, time stops at 1. From then on `from` equals `to`,
        // and no event fires again.
        if (!state.motions[Dominant(weights)].clip->loop)
            to = std::min(to, 1.0);
        // Must come before the rate of the previous state is taken below, since that overwrites
        // the `weights` FireEvents relies on.
        FireEvents(state, from, to);
        run.current.time = to;
    }
    // The state being left keeps moving while it fades out, but fires no events. A frozen one has
    // no clock to advance.
    if (run.Fading() && !run.previousFrozen) {
        const Controller::State& before = layer.states[std::size_t(run.previous.state)];
        if (!before.motions.empty()) {
            double to = run.previous.time + StateRate(before) * seconds;
            if (!before.motions[Dominant(weights)].clip->loop)
                to = std::min(to, 1.0);
            run.previous.time = to;
        }
    }
    run.fadeElapsed += seconds;
}

void Animator::FireEvents(const Controller::State& state, double from, double to)
{
    // Only the heaviest motion speaks, so a blend of two similar clips does not report the same
    // step twice.
    const AnimationClip& clip = *state.motions[Dominant(weights)].clip;
    if (clip.events.empty() || to <= from)
        return;
    // Goes through each pass the frame touches. From 0.9 to 1.2, an event at 0.1 of the clip is
    // too early in pass 0 and fires in pass 1, at 1.1. The start of the span is included and the
    // end is not, so an event on the border of two frames fires once.
    for (double pass = std::floor(from); pass < to; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const double at = pass + event.time / clip.length;
            if (at < from || at >= to || (!clip.loop && pass > 0))
                continue;
            emit animationEvent(event.name);
            const QByteArray signature = event.name.toLatin1() + "()";
            for (Component* component : Object().Components()) {
                // Besides the signal, every component of the object that has an invokable method
                // of the event's name, without parameters, is called.
                const int method = component->metaObject()->indexOfMethod(signature);
                if (method >= 0)
                    Guarded(component, [&] { component->metaObject()->method(method).invoke(component); });
            }
        }
    }
}

// Mixes the state's motions into `pose`, which is cleared first. A joint's weight ends as the sum
// of the shares that have a track for it, so it stays at 0 for a joint the state does not move.
void Animator::Sample(std::size_t l, const Playing& playing, Pose& pose)
{
    for (JointPose& joint : pose)
        joint = {};
    const Controller::State& state = definition->layers[l].states[std::size_t(playing.state)];
    MotionWeights(state, weights);
    for (std::size_t m = 0; m < state.motions.size(); ++m) {
        const float share = weights[m];
        if (share <= 0)
            continue;
        const Controller::Motion& motion = state.motions[m];
        const AnimationClip& clip = *motion.clip;
        float fraction = Fraction(playing.time, clip.loop);
        if (motion.speed < 0)
            fraction = 1 - fraction;
        const float time = fraction * clip.length;
        const std::vector<int>& indices = trackJoints[l][std::size_t(playing.state)][m];
        for (std::size_t k = 0; k < clip.tracks.size(); ++k) {
            if (indices[k] < 0)
                continue;
            JointPose& joint = pose[std::size_t(indices[k])];
            const JointTrack& track = clip.tracks[k];
            const QQuaternion rotation = track.RotationAt(time, clip.smooth);
            const QVector3D offset = track.OffsetAt(time, clip.smooth);
            const float total = joint.weight + share;
            // Running average: each motion is blended in by its part of the weight so far. Shares
            // of 0.25, 0.25 and 0.5 enter with 1, 0.5 and 0.5, which leaves each with its own
            // share.
            const float t = share / total;
            joint.rotation = joint.weight > 0 ? QQuaternion::slerp(joint.rotation, rotation, t) : rotation;
            joint.offset = joint.weight > 0 ? joint.offset + (offset - joint.offset) * t : offset;
            joint.weight = total;
        }
    }
}

void Animator::OnLateFrame()
{
    // Without bound joints the whole animator rests: no transitions, no clock and no events.
    if (!definition || joints.empty())
        return;
    const float seconds = Time::Delta() * speed;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        ChooseTransition(l);
        Advance(l, seconds);
        LayerRun& run = layers[l];
        Sample(l, run.current, current);
        if (run.Fading()) {
            if (!run.previousFrozen)
                Sample(l, run.previous, previous);
            const Pose& from = run.previousFrozen ? run.frozen : previous;
            const float t = run.fadeElapsed / run.fadeDuration;
            for (std::size_t j = 0; j < current.size(); ++j) {
                const JointPose& a = from[j];
                JointPose& b = current[j];
                // A joint moved by only one of the two states keeps that state's rotation and
                // offset, and only its weight changes. If just the old state moves it, a quarter
                // of the way through the fade it has weight 0.75, and the layers below show
                // through by the rest.
                const float weight = a.weight * (1 - t) + b.weight * t;
                if (weight <= 0) {
                    b = {};
                    continue;
                }
                const float share = b.weight * t / weight;
                const QQuaternion start = a.weight > 0 ? a.rotation : b.rotation;
                const QQuaternion end = b.weight > 0 ? b.rotation : a.rotation;
                const QVector3D startOffset = a.weight > 0 ? a.offset : b.offset;
                const QVector3D endOffset = b.weight > 0 ? b.offset : a.offset;
                b = {QQuaternion::slerp(start, end, share), startOffset + (endOffset - startOffset) * share, weight};
            }
        }
        // Kept for a cross-fade that may interrupt this one.
        run.shown.swap(current);
    }
    Apply();
}

// Starts from no deviation at full weight, so a joint that no layer moves goes back to its rest
// pose. Each layer then pulls the result towards its own pose by its weight: at 1 it replaces the
// layers before it, at 0.5 it goes half way.
void Animator::Apply()
{
    for (JointPose& joint : output)
        joint = {QQuaternion(), QVector3D(), 1};
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const Pose& pose = layers[l].shown;
        for (std::size_t j = 0; j < output.size(); ++j) {
            // Sums of shares can end slightly above 1 through rounding, which would overshoot the
            // pose.
            const float weight = std::min(pose[j].weight, 1.0f);
            if (!masks[l][j] || weight <= 0)
                continue;
            output[j].rotation = QQuaternion::slerp(output[j].rotation, pose[j].rotation, weight);
            output[j].offset += (pose[j].offset - output[j].offset) * weight;
        }
    }
    for (std::size_t j = 0; j < joints.size(); ++j) {
        const Binding& joint = joints[j];
        if (!joint.node)
            continue;
        // The animated rotation is multiplied on the right, so it turns the joint within its rest
        // orientation. Writing from the stored rest each time keeps frames from adding up.
        joint.node->setRotation(Mirrored(joint.restRotation * output[j].rotation));
        joint.node->setPosition(Mirrored(joint.restPosition + output[j].offset));
    }
}
