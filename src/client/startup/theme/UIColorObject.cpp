/*
 * Holds the single colour set, created on first use; Write stores the colours before it signals,
 * so listeners read the new ones.
 */
#include "client/startup/theme/UIColorObject.h"

UIColorObject& UIColorObject::Shared()
{
    static UIColorObject shared;
    return shared;
}

void UIColorObject::Write(const UIColor& colors)
{
    color = colors;
    emit changed();
}
