/*
 * Publishes an event that names the column and its view's window.
 */
#include "views/menus/ExpandColumnMenuCommand.h"

#include "core/events/EventBus.h"
#include "views/planview/ExpandColHeaderEvent.h"
#include "views/planview/IPlanView.h"
#include "views/planview/PlanHeaderRep.h"

void ExpandColumnMenuCommand::Execute()
{
    PublishEvent(new ExpandColHeaderEvent(column_->GetView()->GetWindow(), column_->GetColumn()));
}

// Worked out at each call, so the label follows the width state; the constructor passes an empty
// text.
const char* ExpandColumnMenuCommand::GetText()
{
    return column_->GetView()->IsColumnWidthNormal() ? "Expand" : "Collapse";
}
