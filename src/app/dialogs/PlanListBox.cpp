/*
 * Sets up the plan list once, in its constructor: three text columns, each with its own writer
 * function, then two menu commands.
 */
#include "app/dialogs/PlanListBox.h"

#include "app/PlanRecordTexts.h"
#include "app/dialogs/OpenPlanDialog.h"
#include "app/dialogs/PlanMenuCommands.h"

PlanListBox::PlanListBox(OpenPlanDialog* dialog) : RecordListBox(dialog)
{
    AppendTextColumn(1186, &WritePlanName);
    AppendTextColumn(1067, &WritePlanFirstDay);
    AppendTextColumn(1068, &WritePlanLastDay);
    AddMenuCommand(new OpenPlanMenuCommand(dialog));
    AddMenuCommand(new EditPlanMenuCommand(dialog));
}
