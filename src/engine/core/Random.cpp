/*
 * Draws numbers from a single generator, seeded on first use and shared by both ranges and by
 * reseeding; GUIDs come from Qt's own source, so a fixed seed does not repeat them.
 */
#include "engine/core/Random.h"

#include <QRandomGenerator>
#include <QUuid>

namespace {

QRandomGenerator& Source()
{
    static QRandomGenerator source = QRandomGenerator::securelySeeded();
    return source;
}

} // namespace

int Random::Range(int low, int high)
{
    return high > low ? Source().bounded(low, high) : low;
}

float Random::Range(float low, float high)
{
    return low + static_cast<float>(Source().generateDouble()) * (high - low);
}

QString Random::Guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void Random::Seed(quint32 seed)
{
    Source().seed(seed);
}
