/*
 * Sets up the shared row command to clear assignments in a duty template, whose times are time
 * spans.
 */
#include "views/menus/DeleteTemplateVagtAssignmentMenuCommand.h"

#include "core/plan/DutyTemplatePlan.h"

DeleteTemplateVagtAssignmentMenuCommand::DeleteTemplateVagtAssignmentMenuCommand(DutyTemplatePlan* plan,
                                                                                 Resource* resource)
    : VagtRowMenuCommand<TimeSpan>(RemoveAssignments, plan, resource)
{
}
