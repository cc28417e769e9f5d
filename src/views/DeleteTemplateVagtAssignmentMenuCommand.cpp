/*
 * Sets up the shared employee row command to remove assignments from a duty template, whose times
 * are TimeSpan values.
 */
#include "views/DeleteTemplateVagtAssignmentMenuCommand.h"

#include "core/DutyTemplatePlan.h"

DeleteTemplateVagtAssignmentMenuCommand::DeleteTemplateVagtAssignmentMenuCommand(DutyTemplatePlan* plan,
                                                                                 Resource* resource)
    : VagtRowMenuCommand<TimeSpan>(RemoveAssignments, plan, resource)
{
}
