#include "app/dialogs/PlanListBox.h"

#include "app/PlanRecordTexts.h"
#include "app/dialogs/OpenPlanDialog.h"
#include "app/dialogs/PlanMenuCommands.h"
#include "controls/ObjectListBoxColumn.h"
#include "platform/win/GdiConstants.h"

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
} // namespace

PlanListBox::PlanListBox(OpenPlanDialog* dialog)
    : ObjectListBox<PlanID>(dialog, ControlId), dialog_(dialog), registry_(this)
{
    AppendColumn(new ObjectListBoxColumn<PlanID>(1186, Representation<PlanID>(&WritePlanName), leftText));
    AppendColumn(new ObjectListBoxColumn<PlanID>(1067, Representation<PlanID>(&WritePlanFirstDay), leftText));
    AppendColumn(new ObjectListBoxColumn<PlanID>(1068, Representation<PlanID>(&WritePlanLastDay), leftText));
    menu_.SetRegistry(&registry_);
    menu_.Add(new OpenPlanMenuCommand(dialog));
    menu_.Add(new EditPlanMenuCommand(dialog));
}

void PlanListBox::ContextMenu(int x, int y)
{
    menu_.Show(POINT{x, y});
}

void PlanListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int PlanListBox::OnDoubleClickObject(PlanID*)
{
    dialog_->OnOpen();
    return 1;
}
