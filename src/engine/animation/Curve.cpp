/*
 * Finds the first key at or past x and interpolates from its predecessor: keys (0, 0) and (2, 10)
 * give 2.5 at x = 0.5.
 */
#include "engine/animation/Curve.h"

double Curve::Evaluate(double x) const
{
    if (keys.isEmpty())
        return 0;
    if (x <= keys.front().x())
        return keys.front().y();
    for (qsizetype i = 1; i < keys.size(); ++i) {
        const QPointF& from = keys[i - 1];
        const QPointF& to = keys[i];
        if (x <= to.x()) {
            const double span = to.x() - from.x();
            return span <= 0 ? to.y() : from.y() + (to.y() - from.y()) * (x - from.x()) / span;
        }
    }
    return keys.back().y();
}
