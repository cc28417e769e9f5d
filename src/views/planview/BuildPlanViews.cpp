/*
 * Fills a view with rows and columns for four kinds of plan and returns the behaviour that goes
 * with each. Each builder creates the behaviour, then adds the rows through a factory suited to
 * the plan, then the columns. Activity views get a tree of tasks and duty views a flat list of
 * resources. Actual plans have dated columns, templates have columns numbered by day.
 */
#include "views/planview/BuildPlanViews.h"

#include "app/ResolutionManager.h"
#include "controls/TemplateHeaderRep.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "dragdrop/PlanItemRep.h"
#include "views/behaviours/PlanActivityViewBehaviour.h"
#include "views/behaviours/PlanVagtViewBehaviour.h"
#include "views/behaviours/TemplateActivityViewBehaviour.h"
#include "views/behaviours/TemplateVagtViewBehaviour.h"
#include "views/planview/IPlanView.h"
#include "views/planview/PlanHeaderRep.h"
#include "views/rows/CreatePlanLeafItemRep.h"
#include "views/rows/CreatePlanVagtItemRep.h"
#include "views/rows/CreateTemplateLeafItemRep.h"
#include "views/rows/CreateTemplateVagtItemRep.h"

namespace
{

// Adds a task and then its descendants, depth first. The parent must be added first, because the
// number AddRow returns is the parent argument for its children.
void AddRowRecursive(IPlanView* view, int parent, Task* task, CreatePlanItemRep& factory)
{
    // A task without children becomes a leaf row, any other a root row, at whatever depth it
    // stands.
    PlanItemRep* rep =
        task->GetChildren().IsEmpty() ? factory.CreateLeaf(view, task) : factory.CreateRoot(view, task);
    int row = view->AddRow(parent, reinterpret_cast<LPARAM>(rep));
    // The row number is known only after AddRow, so the representation learns it afterwards.
    rep->SetRow(row);
    for (Task* child : task->GetChildren())
        AddRowRecursive(view, row, child, factory);
}

void BuildTemplateColumns(IPlanView* view, int weeks)
{
    // Two weeks at a resolution of 7 give columns for days 0 and 7, at a resolution of 1 for days
    // 0 to 13. The resolution must be above zero for the loop to end.
    for (int day = 0; day < weeks * 7; day += CurrentResolutionDays())
        view->AddColumn(reinterpret_cast<LPARAM>(
            new TemplateHeaderRep(view->GetColumnReps(), &view->GetPopupMenuRegistry(), day)));
}

} // namespace

void BuildTaskRows(IPlanView* view, ptrlist<Task>& tasks, CreatePlanItemRep& factory)
{
    // Top-level tasks are added under parent 0, as resource rows are.
    for (Task* task : tasks)
        AddRowRecursive(view, 0, task, factory);
}

void BuildResourceRows(IPlanView* view, ptrlist<Resource>& resources, CreateVagtItemRep& factory)
{
    for (Resource* resource : resources) {
        PlanItemRep* rep = factory.Create(view, resource);
        rep->SetRow(view->AddRow(0, reinterpret_cast<LPARAM>(rep)));
    }
}

void BuildColumnsForPlan(ActualPlan* plan, IPlanView* view)
{
    const Range<Time>* period = plan->GetPlanPeriod();
    // A plan without a period gets no columns, though its rows are already there.
    if (!period) return;
    Time day = period->From();
    // Columns of several days start on weekday 0. If the period begins on weekday 3, the first
    // column starts three days earlier, before the period itself.
    if (CurrentResolutionDays() > 1)
        while (day.Weekday() != 0)
            day.AddDays(-1);
    // The end is exclusive, but the last column may reach past it: 10 days from a weekday 0 at a
    // resolution of 7 give columns at days 0 and 7, the second covering up to day 14.
    while (day < period->To()) {
        auto* column = new PlanHeaderRep(view, day);
        column->SetColumn(view->AddColumn(reinterpret_cast<LPARAM>(column)));
        day.AddDays(CurrentResolutionDays());
    }
}

void BuildProjectTemplateColumns(TemplatePlan* plan, IPlanView* view)
{
    BuildTemplateColumns(view, plan->GetWeeksRef());
}

void BuildDutyTemplateColumns(DutyTemplatePlan* plan, IPlanView* view)
{
    BuildTemplateColumns(view, plan->GetWeeks());
}

PlanViewBehaviour* BuildActivityPlanView(ActualPlan* plan, IPlanView* view)
{
    auto* behaviour = new PlanActivityViewBehaviour(view, plan);
    // The factory lives only during the build, while the behaviour is handed to the caller.
    CreatePlanLeafItemRep factory(plan);
    BuildTaskRows(view, plan->GetActivitySchema().GetStructure(), factory);
    BuildColumnsForPlan(plan, view);
    return behaviour;
}

PlanViewBehaviour* BuildDutyPlanView(ActualPlan* plan, IPlanView* view)
{
    auto* behaviour = new PlanVagtViewBehaviour(view, plan);
    CreatePlanVagtItemRep factory(plan);
    BuildResourceRows(view, plan->GetDutySchema().GetStructure(), factory);
    BuildColumnsForPlan(plan, view);
    return behaviour;
}

PlanViewBehaviour* BuildProjectTemplateView(TemplatePlan* plan, IPlanView* view)
{
    auto* behaviour = new TemplateActivityViewBehaviour(view, plan);
    CreateTemplateLeafItemRep factory(plan);
    BuildTaskRows(view, plan->GetActivitySchema().GetStructure(), factory);
    BuildProjectTemplateColumns(plan, view);
    return behaviour;
}

PlanViewBehaviour* BuildDutyTemplateView(DutyTemplatePlan* plan, IPlanView* view)
{
    auto* behaviour = new TemplateVagtViewBehaviour(view, plan);
    CreateTemplateVagtItemRep factory(plan);
    BuildResourceRows(view, plan->GetDutySchema().GetStructure(), factory);
    BuildDutyTemplateColumns(plan, view);
    return behaviour;
}
