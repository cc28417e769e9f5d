/*
 * Prints one project by building a small plan around it, showing that plan in a hidden window and
 * handing the window to an inner print job. The plan's lists hold objects that belong to the open
 * plan, so they must be emptied without deleting before the plan goes. Construction runs from plan
 * to window to inner job, and destruction runs the other way.
 */
#include "printing/ProjectPrintJob.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "platform/mfc/CWinApp.h"
#include "printing/ProjectPrintTemplateWindow.h"

#include <algorithm>

namespace
{
Time CalendarDay(int year, int month, int day)
{
    Time t;
    return t.Set(year, month, day, 0, 0, 0);
}

// Empties a list that refers to what it holds without deleting it.
template <class List> void Forget(List& list)
{
    // ReleaseAll hands over owning pointers; releasing each one keeps its destructor from deleting
    // the object.
    for (auto& item : list.ReleaseAll())
        (void)item.release();
}
} // namespace

ProjectPrintJob::ProjectPrintJob(Project<Time>* project, PlanPrintSettings settings) : project_(project)
{
    BuildPlan();
    window_ = ProjectPrintTemplateWindow::Create(plan_.get(), AfxGetMainWnd());
    inner_ = std::make_unique<NewProjectPlanPrintJob>(window_, std::move(settings));
}

ProjectPrintJob::~ProjectPrintJob()
{
    // The inner job uses the window and the window uses the plan, so they go in that order.
    // Forgetting the lists must come before plan_.reset(), or the real tasks, rows and project
    // would be deleted with the plan.
    inner_.reset();
    if (window_) window_->DestroyWindow();
    Forget(plan_->GetActivitySchema().GetStructure());
    Forget(plan_->GetActivitySchema());
    Forget(plan_->GetProjectList());
    plan_.reset();
}

void ProjectPrintJob::BuildPlan()
{
    // The record is made first because the plan is given a plain pointer to it.
    record_ = std::make_unique<PlanID>(0, project_->GetDisplayName().Chars(), project_->GetPeriod(), 0,
                                       Range<Time>(CalendarDay(1980, 1, 1), CalendarDay(2100, 1, 1)));
    plan_ = std::make_unique<ActualPlan>(record_.get(), ActualPlan::Printout{});
    // The columns run over the project's days.
    plan_->SetPeriod(project_->GetPeriod());
    auto& tasks = plan_->GetActivitySchema().GetStructure();
    auto& rows = plan_->GetActivitySchema();
    for (ProjectActivity<Time>* activity : project_->GetActivities()) {
        // An activity without plan items lies on no row; begin() would have nothing to point at.
        if (activity->PlanItemsRef().empty()) continue;
        auto* row = activity->PlanItemsRef().begin()->second->GetRow();
        Task* task = row->GetItem();
        // Several activities may lie on the same task; its row is added once, at its first
        // appearance.
        if (tasks.Contains(task)) continue;
        tasks.Append(task);
        rows.Append(row);
    }
    plan_->GetProjectList().Append(project_);
}
