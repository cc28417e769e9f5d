/*
 * Publishes a request to select one row of the view.
 */
#include "views/menus/SelectPlanVagtItemsMenuCommand.h"

#include "core/events/EventBus.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/selection/SelectRowEvent.h"

SelectPlanVagtItemsMenuCommand::SelectPlanVagtItemsMenuCommand(IPlanView* view, PlanItemRep* rep)
    : PopupMenuCommand(3004, "Select row"), view_(view), rep_(rep)
{
}

// The row number is read when the entry is chosen, so rep_ must still exist then.
void SelectPlanVagtItemsMenuCommand::Execute()
{
    PublishEvent(new SelectRowEvent(view_, rep_->GetRow()));
}
