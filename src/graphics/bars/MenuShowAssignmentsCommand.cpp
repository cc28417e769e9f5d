/*
 * Publishes an event that names the activity and touches no bar itself; the marking is left to
 * those who handle the event.
 */
#include "graphics/bars/MenuShowAssignmentsCommand.h"

#include "core/events/EventBus.h"
#include "graphics/bars/IndicateProjectActivityEvent.h"

MenuShowAssignmentsCommand::MenuShowAssignmentsCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Show assignments"), target_(target)
{
}

void MenuShowAssignmentsCommand::Execute()
{
    PublishEvent(new IndicateProjectActivityEvent(target_));
}
