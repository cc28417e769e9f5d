#pragma once

#include "views/VagtRowMenuCommand.h"

class DutyTemplatePlan;

// "Remove duties" of an employee row of a duty template.
class DeleteTemplateVagtItemMenuCommand : public VagtRowMenuCommand<TimeSpan>
{
public:
    DeleteTemplateVagtItemMenuCommand(DutyTemplatePlan* plan, Resource* resource);
};
