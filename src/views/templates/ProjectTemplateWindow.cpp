/*
 * Adapts the shared template view to a task tree and accepts work teams dragged over it. For an
 * accepted kind, the grid's request for row data builds a provisional row on the template's
 * structure. That row travels as a plain message value until the release call takes it back and
 * destroys it.
 */
#include "views/templates/ProjectTemplateWindow.h"

#include "app/settings/Options.h"
#include "core/plan/TaskStructureVisitor.h"
#include "core/plan/TemplatePlan.h"
#include "dragdrop/PlanItemRep.h"
#include "views/planview/BuildPlanViews.h"
#include "views/rows/DragTaskBehaviour.h"
#include "views/rows/TemplateAddTaskBehaviour.h"

namespace
{
constexpr int workTeamKind = 1;
} // namespace

const char* ProjectTemplateWindow::GetDragHint()
{
    return "Drag a Project Template onto the Plan. CTRL: force action, SHIFT: ignore weekends, TAB: ignore "
           "relations. ESC: cancel operation";
}

const char* ProjectTemplateWindow::GetResizeHint()
{
    return "Resize a Project Activity. SHIFT: ignore weekends, TAB: ignore relations. ESC: cancel operation";
}

const char* ProjectTemplateWindow::GetMoveHint()
{
    return "Move a Project Activity. SHIFT: ignore weekends, TAB: ignore relations. ESC: cancel operation";
}

void ProjectTemplateWindow::InitGrid()
{
    const Options& options = GetOptions();
    InitTemplateGrid(options.GetRowHeaderWidth(), options.GetTaskRowHeaderHeight());
}

PlanViewBehaviour* ProjectTemplateWindow::CreateViewBehaviour()
{
    return BuildProjectTemplateView(plan_, this);
}

void ProjectTemplateWindow::OnPlanAttached()
{
    // The visitor lives only for this walk, so its address must not be kept.
    TaskStructureVisitor visitor;
    VisitRows(&visitor);
}

LRESULT ProjectTemplateWindow::OnCanAddItem(int kind)
{
    return kind == workTeamKind ? 1 : 0;
}

LRESULT ProjectTemplateWindow::OnGetAddItemData(LPARAM payload)
{
    auto* dragged = reinterpret_cast<PlanItemRep*>(payload);
    auto* drag = dragged ? dynamic_cast<DragTaskBehaviour*>(dragged->GetBehaviour()) : nullptr;
    // A null payload, or a dragged row whose behaviour is of another type, gives 0 and so no
    // provisional row.
    if (!drag) return 0;
    auto* rep = new PlanItemRep(this);
    // The representation is made first because the behaviour needs its pointer; only then can the
    // two be joined.
    rep->SetBehaviour(new TemplateAddTaskBehaviour(this, rep, drag->GetTaskType(),
                                                   &plan_->GetActivitySchema().GetStructure(), plan_));
    return reinterpret_cast<LRESULT>(rep);
}

void ProjectTemplateWindow::OnReleaseAddItemData(LPARAM data)
{
    // The representation, and with it the task no command took.
    std::unique_ptr<PlanItemRep> rep = TakeRowRep(reinterpret_cast<PlanItemRep*>(data));
}
