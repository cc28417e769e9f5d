/*
 * Sets up the shared employee row command to remove duties from a duty template, again with
 * TimeSpan.
 */
#include "views/DeleteTemplateVagtItemMenuCommand.h"

#include "core/DutyTemplatePlan.h"

DeleteTemplateVagtItemMenuCommand::DeleteTemplateVagtItemMenuCommand(DutyTemplatePlan* plan,
                                                                     Resource* resource)
    : VagtRowMenuCommand<TimeSpan>(RemoveDuties, plan, resource)
{
}
