/*
 * Builds the Abe bar and its menu. Splitting is offered from two days up, as a single day cannot
 * be divided, while deleting is offered for any length.
 */
#include "graphics/projects/PlanProjectAbeGraphic.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "controls/PopupMenuClient.h"
#include "graphics/menus/MenuDeleteProjectActivityCommand.h"
#include "graphics/menus/MenuSplitProjectActivityCommand.h"

#include <new>

void PlanProjectAbeGraphic::AddMenuEntries(PopupMenuClient& client)
{
    ProjectActivityAbe<Time>* abe = GetAbe();
    if (abe->GetDayRange().Days() > 1) client.Add(new MenuSplitProjectActivityCommand<Time>(abe, 0));
    client.Add(new MenuDeleteProjectActivityCommand<Time>(abe, 1));
}

PlanProjectAbeGraphic* NewPlanProjectAbeGraphic(ProjectActivityAbe<Time>* object)
{
    // A failed allocation gives null instead of an exception.
    return new (std::nothrow) PlanProjectAbeGraphic(object);
}
