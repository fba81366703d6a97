/*
 * Resolves a controller name, compared exactly and case-sensitively; "Humanoid" is the one known.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Humanoid.h"

std::shared_ptr<const AnimatorController> AnimatorController::Named(const QString& name)
{
    if (name == QLatin1String("Humanoid"))
        return Humanoid::Controller();
    return nullptr;
}
