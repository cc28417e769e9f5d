/*
 * Passes the column's date to the progress manager and has the column header redrawn.
 */
#include "views/menus/ToggleProgressMenuCommand.h"

#include "core/events/EventBus.h"
#include "core/projects/ProgressManager.h"
#include "views/planview/IPlanView.h"
#include "views/planview/PlanHeaderRep.h"
#include "views/planview/RedrawColHeaderEvent.h"

void ToggleProgressMenuCommand::Execute()
{
    // The date goes first, so the header is redrawn with the new state.
    GetProgressManager().SetProgressDate(column_->GetDate());
    PublishEvent(new RedrawColHeaderEvent(column_->GetView()->GetWindow(), column_->GetColumn()));
}
