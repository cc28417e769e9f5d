#pragma once

#include "views/menus/VagtRowMenuCommand.h"

class DutyTemplatePlan;

// "Remove duties" of an employee row of a duty template.
class DeleteTemplateVagtItemMenuCommand : public VagtRowMenuCommand<TimeSpan>
{
public:
    DeleteTemplateVagtItemMenuCommand(DutyTemplatePlan* plan, Resource* resource);
};
