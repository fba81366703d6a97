/*
 * Mirrors named animation values from the controlling client to the others. Setters store values
 * locally, OnWriteStream sends them in list order and OnReadStream takes them back in that order,
 * so both ends need the same parameter and trigger lists. Numbers that arrive become targets for
 * OnFrame to approach, while other kinds and trigger counts take effect during the read.
 */
#include "net/rooms/AnimatorView.h"

#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void AnimatorView::SetFloat(const QString& name, float value)
{
    values[name] = {value, value, 0};
    emit parameterChanged(name);
}

void AnimatorView::SetBool(const QString& name, bool value)
{
    values[name].value = value;
    emit parameterChanged(name);
}

void AnimatorView::SetInteger(const QString& name, int value)
{
    values[name].value = qint32(value);
    emit parameterChanged(name);
}

void AnimatorView::SetTrigger(const QString& name)
{
    ++fired[name];
    emit triggered(name);
}

const Value& AnimatorView::Current(const QString& name) const
{
    // Unknown names share this null, so the getters fall back to 0 or false, as they do when the
    // stored kind differs.
    static const Value null;
    const auto found = values.find(name);
    return found == values.end() ? null : found->value;
}

float AnimatorView::GetFloat(const QString& name) const
{
    const float* number = Current(name).As<float>();
    return number ? *number : 0.0f;
}

bool AnimatorView::GetBool(const QString& name) const
{
    const bool* flag = Current(name).As<bool>();
    return flag && *flag;
}

int AnimatorView::GetInteger(const QString& name) const
{
    const qint32* number = Current(name).As<qint32>();
    return number ? *number : 0;
}

void AnimatorView::OnWriteStream(StreamWriter& stream)
{
    for (const QString& name : std::as_const(parameters))
        stream.Send(Current(name));
    // A trigger travels as the count of its firings, so that none is lost between two updates.
    for (const QString& name : std::as_const(triggers))
        stream.Send(qint32(fired.value(name)));
}

void AnimatorView::OnReadStream(StreamReader& stream)
{
    // Held within 0.02 to 1 second, so that a burst or a long pause still gives a usable speed; 0
    // marks the first read.
    const double gap = lastSentAt < 0 ? 0 : std::clamp(stream.SentAt() - lastSentAt, 0.02, 1.0);
    lastSentAt = stream.SentAt();

    for (const QString& name : std::as_const(parameters)) {
        const Value& next = stream.Next();
        Parameter& parameter = values[name];
        const float* number = next.As<float>();
        const float* now = parameter.value.As<float>();
        // Easing needs a number on both sides: going from 0 to 5 over 0.1 s gives a rate of 50 per
        // second. A first value or a change of kind is taken at once.
        if (number && now && gap > 0) {
            parameter.target = *number;
            parameter.rate = std::abs(*number - *now) / float(gap);
        } else if (parameter.value != next) {
            parameter = {next, number ? *number : 0.0f, 0};
            emit parameterChanged(name);
        }
    }
    for (const QString& name : std::as_const(triggers)) {
        const int count = stream.ReceiveInt();
        // The first count heard is what happened before this client looked.
        const int before = fired.value(name, count);
        fired[name] = count;
        // With 3 heard before and 5 now, this fires twice.
        for (int i = before; i < count; ++i)
            emit triggered(name);
    }
}

void AnimatorView::OnStart()
{
    view = View();
}

void AnimatorView::OnFrame()
{
    if (view && view->IsMine())
        return;
    for (auto parameter = values.begin(); parameter != values.end(); ++parameter) {
        const float* now = parameter->value.As<float>();
        if (!now || *now == parameter->target)
            continue;
        const float step = parameter->rate * Time::Delta();
        const float gap = parameter->target - *now;
        // A step that would reach or pass the target lands exactly on it, so the equality test
        // above ends the easing.
        parameter->value = std::abs(gap) <= step ? parameter->target : *now + std::copysign(step, gap);
        emit parameterChanged(parameter.key());
    }
}
