#include "client/startup/theme/UIColorObject.h"

UIColorObject& UIColorObject::Shared()
{
    static UIColorObject shared;
    return shared;
}
