/*
 * Creates each language's lists on first use and returns that same object afterwards.
 */
#include "client/world/locations/ProjectObject.h"

ProjectObject& ProjectObject::Turkish()
{
    static ProjectObject turkish;
    return turkish;
}

ProjectObject& ProjectObject::English()
{
    static ProjectObject english;
    return english;
}
