/*
 * Sets up the shared row command to remove duties from a duty template, whose times are time
 * spans.
 */
#include "views/menus/DeleteTemplateVagtItemMenuCommand.h"

#include "core/plan/DutyTemplatePlan.h"

DeleteTemplateVagtItemMenuCommand::DeleteTemplateVagtItemMenuCommand(DutyTemplatePlan* plan,
                                                                     Resource* resource)
    : VagtRowMenuCommand<TimeSpan>(RemoveDuties, plan, resource)
{
}
