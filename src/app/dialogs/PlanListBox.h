#pragma once

#include "core/plan/PlanID.h"
#include "dialogs/RecordListBox.h"

class OpenPlanDialog;

// The rows of the "Plans" dialog: name, first day and last day of each plan record, with a
// context menu that opens or edits the row's plan. Rows cannot be dragged; a double click opens.
class PlanListBox : public RecordListBox<PlanID, OpenPlanDialog>
{
public:
    explicit PlanListBox(OpenPlanDialog* dialog);
};
