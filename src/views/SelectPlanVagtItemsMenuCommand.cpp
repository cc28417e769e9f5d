/*
 * Offers a "Select row" entry with the id 3004 that asks for the selection by event instead of
 * making it itself.
 */
#include "views/SelectPlanVagtItemsMenuCommand.h"

#include "core/EventBus.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/SelectRowEvent.h"

SelectPlanVagtItemsMenuCommand::SelectPlanVagtItemsMenuCommand(IPlanView* view, PlanItemRep* rep)
    : PopupMenuCommand(3004, "Select row"), view_(view), rep_(rep)
{
}

void SelectPlanVagtItemsMenuCommand::Execute()
{
    // The row number is read now, not when the menu was built.
    PublishEvent(new SelectRowEvent(view_, rep_->GetRow()));
}
