#include "client/content/whiteboard/Tool.h"

#include "client/content/whiteboard/ToolManager.h"

void Tool::OnCreate()
{
    toolManager = Object().Get<ToolManager>();
}

int Tool::Settings() const
{
    return toolManager ? toolManager->toolId : 0;
}
