/*
 * Makes the date of a column the progress date and has that column's header redrawn.
 */
#include "views/ToggleProgressMenuCommand.h"

#include "core/EventBus.h"
#include "core/ProgressManager.h"
#include "views/IPlanView.h"
#include "views/PlanHeaderRep.h"
#include "views/RedrawColHeaderEvent.h"

void ToggleProgressMenuCommand::Execute()
{
    GetProgressManager().SetProgressDate(column_->GetDate());
    // Published after the date is set, so the redraw already finds the new one.
    PublishEvent(new RedrawColHeaderEvent(column_->GetView()->GetWindow(), column_->GetColumn()));
}
