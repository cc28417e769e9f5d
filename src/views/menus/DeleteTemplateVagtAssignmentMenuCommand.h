#pragma once

#include "views/menus/VagtRowMenuCommand.h"

class DutyTemplatePlan;

// "Remove assignments" of an employee row of a duty template.
class DeleteTemplateVagtAssignmentMenuCommand : public VagtRowMenuCommand<TimeSpan>
{
public:
    DeleteTemplateVagtAssignmentMenuCommand(DutyTemplatePlan* plan, Resource* resource);
};
