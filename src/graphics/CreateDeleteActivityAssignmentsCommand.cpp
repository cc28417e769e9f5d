/*
 * Answers null for every activity, so a caller must accept having no command to run.
 */
#include "graphics/CreateDeleteActivityAssignmentsCommand.h"

Command* CreateDeleteActivityAssignmentsCommand(ProjectActivity<Time>*)
{
    return nullptr;
}
