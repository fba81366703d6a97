/*
 * LerpImageColor stops the running fade and starts a new one, which sets the image's tint each
 * frame through Lerp.
 */
#include "client/startup/widgets/UILerpColor.h"

#include <algorithm>

QColor UILerpColor::Lerp(const QColor& start, const QColor& end, float progress)
{
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Halfway from 0.2 to 0.6 gives 0.2 + 0.4 * 0.5 = 0.4.
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return QColor::fromRgbF(mix(start.redF(), end.redF()), mix(start.greenF(), end.greenF()),
                            mix(start.blueF(), end.blueF()), mix(start.alphaF(), end.alphaF()));
}

void UILerpColor::LerpImageColor(float timeLimit)
{
    LerpImageColor(startColorDefault, endColorDefault, timeLimit);
}

void UILerpColor::LerpImageColor(const QColor& startColor, const QColor& endColor, float timeLimit)
{
    running.Stop();
    running = StartRoutine(Fade(startColor, endColor, timeLimit));
}

Routine UILerpColor::Fade(QColor start, QColor end, float timeLimit)
{
    // A limit of zero or less skips the loop, and with it the division, so the end colour shows at
    // once.
    for (float timer = 0; timer < timeLimit; timer += Time::Delta()) {
        image.SetColor(Lerp(start, end, timer / timeLimit));
        co_await NextFrame();
    }
    image.SetColor(end);
}
