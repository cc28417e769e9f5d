#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/PlanID.h"

class OpenPlanDialog;

// The rows of the "Plans" dialog: name, first day and last day of each plan record, with a
// context menu that opens or edits the row's plan. Rows cannot be dragged; a double click opens.
class PlanListBox : public ObjectListBox<PlanID>
{
public:
    static constexpr int ControlId = 1017;

    explicit PlanListBox(OpenPlanDialog* dialog);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int OnDoubleClickObject(PlanID* plan) override;

private:
    OpenPlanDialog* dialog_; // not owned
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
};
