/*
 * Menu entry that publishes an ExpandColHeaderEvent with the column and its view's window, rather
 * than changing the width itself.
 */
#include "views/ExpandColumnMenuCommand.h"

#include "core/EventBus.h"
#include "views/ExpandColHeaderEvent.h"
#include "views/IPlanView.h"
#include "views/PlanHeaderRep.h"

void ExpandColumnMenuCommand::Execute()
{
    PublishEvent(new ExpandColHeaderEvent(column_->GetView()->GetWindow(), column_->GetColumn()));
}

const char* ExpandColumnMenuCommand::GetText()
{
    // The caption follows the view's present state: Expand at normal width, Collapse at any other.
    return column_->GetView()->IsColumnWidthNormal() ? "Expand" : "Collapse";
}
