/*
 * Tracks which progress date is shown and for which project, and decides for each activity whether
 * its progress appears. Setting a date first has the registrar fill the reported records and then
 * publishes a plan change, so listeners find them filled. Selecting a project publishes nothing:
 * the caller gets back which bars to ask again.
 */
#include "core/projects/ProgressManager.h"

#include "core/events/EventBus.h"
#include "core/events/ProjectPlanChangedEvent.h"
#include "core/plan/ActualPlan.h"
#include "core/projects/IProgress.h"
#include "core/projects/ProjectActivity.h"

void ProgressManager::OnPlanOpened(ActualPlan* plan)
{
    plan_ = plan;
    progressDate_ = Time();
    restrictingProject_ = nullptr;
    restrictionOn_ = 0;
}

void ProgressManager::OnPlanClosed()
{
    // Opening with null clears the date and the restriction along with the plan.
    OnPlanOpened(nullptr);
}

void ProgressManager::SetProgressDate(const Time& date)
{
    // Picking the date already set switches the display off.
    progressDate_ = IsProgressDate(date) ? Time() : date;
    if (progressDate_.IsSet() && plan_ && registrar_) {
        Time start;
        start.SetToDateOf(plan_->GetPeriod().From());
        // Registration starts at the first whole day: a period from 3 May 14:00 starts at 4 May
        // 00:00, one from 3 May 00:00 stays there.
        if (!(start == plan_->GetPeriod().From())) start.AddDays(1);
        Time day;
        day.SetToDateOf(progressDate_);
        registrar_(*plan_, start, day);
    }
    PublishEvent(new ProjectPlanChangedEvent);
}

void ProgressManager::SetProjectRestriction(int on, Project<Time>* project)
{
    restrictionOn_ = on;
    restrictingProject_ = on ? project : nullptr;
    if (progressDate_.IsSet()) PublishEvent(new ProjectPlanChangedEvent);
}

bool ProgressManager::ShowsProgress(ProjectActivity<Time>& activity) const
{
    if (!progressDate_.IsSet()) return false;
    if (restrictingProject_ && restrictingProject_ != activity.GetProject()) return false;
    IProgress& progress = activity.ProgressRef();
    if (!progress.HasProgress()) return false;
    // A progress completed by the progress date is not shown.
    return !(progress.Percent() == 100 && !(progressDate_ < progress.To()));
}

ProgressManager::Selection ProgressManager::OnProjectSelected(Project<Time>* project)
{
    Selection selection;
    // Returns before the project is stored, so a selection made while the restriction is off is
    // not remembered.
    if (!progressDate_.IsSet() || !restrictionOn_ || project == restrictingProject_) return selection;
    // Without a restricting project before or after, bars of any project may change: all of them
    // are asked again.
    if (restrictingProject_ && project)
        selection.previous = restrictingProject_;
    else
        selection.everyBar = true;
    // Stored only now, because the branch above still needs the former project.
    restrictingProject_ = project;
    selection.next = project;
    return selection;
}

ProgressManager& GetProgressManager()
{
    static ProgressManager manager;
    return manager;
}
