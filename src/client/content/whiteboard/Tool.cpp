/*
 * Links a tool to the stroke setting on its own object and gathers its content buttons when none
 * were listed by hand.
 */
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

void Tool::CollectContents()
{
    // Inactive buttons count too. A filled list is kept, so a repeated call adds no duplicates.
    if (contents.empty() && contentGroup)
        for (const Ref<ToolContent>& content : contentGroup.GetAllInChildren<ToolContent>(Inactive::Include))
            contents.push_back(content);
}
