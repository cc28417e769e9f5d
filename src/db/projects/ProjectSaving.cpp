/*
 * Writes projects and their activities back to the plan or template tables, and deletes the rows
 * of those removed. New objects take their ids from a counter the caller passes by reference;
 * projects come before activities, because an activity row stores the id of its project.
 * Activities divided at the start of the plan period are handled in two steps: first their rows
 * are shortened to the part before the plan or deleted, then the objects are destroyed with their
 * ids cleared. An activity that lies on no task row makes the save report a failure.
 */
#include "db/projects/ProjectSaving.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/time/WorkingDayWalk.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/StorageFailure.h"
#include "db/projects/OddProjectColumns.h"
#include "db/projects/ProjectBroker.h"
#include "db/projects/StoreProjectActivityBroker.h"
#include "db/projects/UpdateProjectActivityBroker.h"
#include "db/templates/TemplateProjectExists.h"

#include <string>
#include <type_traits>

namespace
{

// Stands in the date columns where there is no date.
Time NoDate()
{
    Time t;
    return t.SetEarliest();
}

// The first day the plan period holds whole: its start's day, or the next when it starts later.
Day<Time> FirstWholeDay(const Time& start)
{
    Day<Time> day(start);
    // A start within the first minute still counts as midnight: 00:00:45 keeps its day, while
    // 08:00 on the 3rd gives the 4th.
    if (start.SecondOfDay() < 60) return day;
    Time next = day.AsTime();
    return Day<Time>(next.NextDay());
}

Day<TimeSpan> FirstWholeDay(const TimeSpan& start)
{
    // The start of the day is subtracted to get the seconds into it, with the same tolerance of
    // one minute as for dates.
    TimeSpan day = Day<TimeSpan>(start).AsTimeSpan();
    if ((start - day).Seconds() >= 60) day.NextDay();
    return Day<TimeSpan>(day);
}

// The two ends are treated differently: a day begun before the period is passed over at the start,
// while the end is the day in which the period ends.
template <class TimeT> Range<Day<TimeT>> PlanDays(const Project<TimeT>& project)
{
    const Range<TimeT>& period = project.GetPlan()->GetPeriod();
    return Range<Day<TimeT>>(FirstWholeDay(period.From()), Day<TimeT>(period.To()));
}

// False when the activity has neither plan items nor a row of its own: it cannot be written.
template <class TimeT> bool FillActivityRow(DBProjectActivity<TimeT>& row, ProjectActivity<TimeT>& activity)
{
    const PlanSchemaRow<Task, Resource, TimeT>* schemaRow = activity.GetRow();
    // Returns before the record is touched, so after false it still holds the previous activity
    // and must not be written.
    if (!schemaRow || !schemaRow->GetItem()) return false;
    row = DBProjectActivity<TimeT>{};
    row.id = activity.GetId();
    row.project = activity.GetProject()->GetId();
    const char* title = activity.Title();
    const char* site = activity.Site();
    // A missing or empty text is stored as a single blank.
    CopyColumnText(row.title, title && *title ? title : " ", ProjectTextCharacters);
    CopyColumnText(row.site, site && *site ? site : " ", ProjectTextCharacters);
    Range<Day<TimeT>> days = activity.GetDayRange();
    const Range<Day<TimeT>> own = activity.GetPeriod();
    // Where the activity's own period reaches beyond the plan, that outer end is kept, or saving
    // would cut the activity to the days in view. With plan days 10 to 20, a day range of 12 to 15
    // and an own period of 5 to 18, the row runs from 5 to 15: the start lies before the plan, the
    // end does not pass it.
    if (own.IsValid() && !own.IsEmpty() && activity.GetProject()->GetPlan()) {
        const Range<Day<TimeT>> plan = PlanDays(*activity.GetProject());
        Day<TimeT> start = days.From();
        Day<TimeT> end = days.To();
        if (own.From() < plan.From()) start = own.From();
        if (own.To() > plan.To()) end = own.To();
        days = Range<Day<TimeT>>(start, end);
    }
    if constexpr (std::is_same_v<TimeT, Time>) {
        row.fra = ToTimestamp(days.From().AsTime());
        row.til = ToTimestamp(days.To().AsTime());
        ProgressRecord& entered = activity.ProgressRef().EnteredProgress();
        if (entered.valid) {
            // A day number of 0 or less means that this end was not entered, and the column gets
            // the earliest date instead.
            row.progressFrom = ToTimestamp(entered.from.DayNumber() > 0 ? entered.from : NoDate());
            row.progressTo = ToTimestamp(entered.to.DayNumber() > 0 ? entered.to : NoDate());
            row.progress = entered.percent;
            row.progressDate = ToTimestamp(entered.date);
        } else {
            row.progressFrom = row.progressTo = row.progressDate = ToTimestamp(NoDate());
        }
    } else {
        row.fra = ToTimestamp(days.From().AsTimeSpan());
        row.til = ToTimestamp(days.To().AsTimeSpan());
        // Templates store no progress dates, but the columns are still filled.
        row.progressFrom = row.progressTo = row.progressDate = TimeToTimestamp(NoDate());
    }
    row.sz = activity.GetDays();
    row.task = schemaRow->GetItem()->GetId();
    row.fixed = activity.IsFixed();
    return true;
}

// An activity without a row would be lost by a save that reports success: the save fails instead,
// naming it.
template <class TimeT> void ReportUnstorableActivity(const ProjectActivity<TimeT>& activity)
{
    char name[2 * ProjectTextBufferSize];
    activity.FullName(name, sizeof name);
    const std::string text =
        std::string("The activity \"") + name + "\" lies on no task row and cannot be stored.";
    ReportStorageFailure(-1, text.c_str());
}

template <class TimeT> void SaveActivities(ProjectList<TimeT>& list, unsigned& counter, const char* table)
{
    StoreProjectActivityBroker<TimeT> broker(table);
    for (Project<TimeT>* project : list) {
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            // Decided before an id is given below, since a new activity is recognized by its id of
            // 0.
            const bool write = activity->GetId() == 0 || activity->IsDirty();
            if (write && !FillActivityRow(broker.record, *activity)) {
                ReportUnstorableActivity(*activity);
                // The activity keeps its id and flag, so the next save tries it again.
                continue;
            }
            if (activity->GetId() == 0) {
                // The counter holds the last id used: at 41 the new activity gets 42, and the
                // caller sees 42 afterwards.
                activity->IdRef() = static_cast<int>(++counter);
                // The record was filled while the id was still 0, so it needs the new one before
                // the insert.
                broker.record.id = activity->GetId();
                broker.InsertThing(&broker.record);
            } else if (write) {
                broker.UpdateThing(&broker.record);
            }
            activity->SetFlag(0);
        }
    }
}

template <class TimeT> void DeleteActivities(ProjectList<TimeT>& list, const char* table)
{
    for (int id : list.GetDeletedProjectActivityIds()) {
        StoreProjectActivityBroker<TimeT> broker(table);
        broker.record.id = id;
        broker.DeleteThing(&broker.record);
    }
}

} // namespace

void SavePlanProjects(ProjectList<Time>& list, unsigned& counter)
{
    ProjectBroker<Time> broker("PlanProject", &list);
    for (Project<Time>* project : list) {
        if (project->GetId() == 0) {
            // The id is given before Fill, which is what brings it into the record.
            project->IdRef() = static_cast<int>(++counter);
            broker.record.Fill(*project);
            broker.InsertThing(&broker.record);
        } else if (project->IsDirty()) {
            broker.record.Fill(*project);
            broker.UpdateThing(&broker.record, KeptProjectColumns(*project));
        }
        project->SetFlag(0);
    }
    list.SetFlag(0);
}

void SavePlanProjectActivities(ProjectList<Time>& list, unsigned& counter)
{
    SaveActivities(list, counter, "PlanProjectActivity");
}

void SaveTemplateProjectActivities(ProjectList<TimeSpan>& list, unsigned& counter)
{
    SaveActivities(list, counter, "TemplateProjectActivity");
}

// Writes just the first project of the list. Whether to insert or update depends on a row being
// there, not on an id of 0 as for plan projects.
void SaveTemplateProject(ProjectList<TimeSpan>& list, int templateId)
{
    ProjectBroker<TimeSpan> broker("TemplateProject", &list);
    Project<TimeSpan>* project = list.Front();
    if (!project) return;
    TemplateProjectExists exists(templateId);
    broker.record.Fill(*project);
    if (exists.Count() != 0)
        broker.UpdateThing(&broker.record, KeptProjectColumns(*project));
    else
        broker.InsertThing(&broker.record);
}

// Deletes the project rows alone; those of activities go through the functions below.
void DeleteRemovedPlanProjects(ProjectList<Time>& list)
{
    for (int id : list.GetDeletedProjectIds()) {
        ProjectBroker<Time> broker("PlanProject", &list);
        broker.record.id = id;
        broker.DeleteThing(&broker.record);
    }
}

void DeleteRemovedPlanActivitiesOfProjects(ProjectList<Time>& list)
{
    DeleteActivities(list, "PlanProjectActivity");
}

void DeleteRemovedTemplateActivities(ProjectList<TimeSpan>& list)
{
    DeleteActivities(list, "TemplateProjectActivity");
}

// Shortens the stored row of each divided activity to the days before the plan. It has to run
// before DropDividedPlanActivities, which clears the ids used here and destroys the objects.
void UpdateDividedPlanActivities(ProjectList<Time>& list)
{
    ptrlist<ProjectActivity<Time>>& divided = list.GetHandedOverActivities();
    for (ProjectActivity<Time>* activity : divided) {
        UpdateProjectActivityBroker<Time> broker("PlanProjectActivity");
        broker.record.id = activity->GetId();
        const Range<Day<Time>> own = activity->GetPeriod();
        const Plan<Time>* plan = activity->GetProject()->GetPlan();
        const Day<Time> firstDay = plan ? FirstWholeDay(plan->GetPeriod().From()) : Day<Time>();
        // A part that does not lie before the period would make an inverted row: it goes.
        if (!own.IsValid() || own.IsEmpty() || !(own.From() < firstDay)) {
            broker.DeleteThing(&broker.record);
        } else {
            // With a plan starting at midnight on 10 March, an activity from 3 to 20 March keeps 3
            // to 10 March; one that begins on 10 March was deleted above.
            const Range<Day<Time>> kept(own.From(), firstDay);
            broker.record.fra = ToTimestamp(kept.From().AsTime());
            broker.record.til = ToTimestamp(kept.To().AsTime());
            // Its bars went to the new activity: the length is that of the part it keeps.
            broker.record.sz = CountWorkingDays(kept);
            broker.UpdateThing(&broker.record);
        }
    }
}

void DropDividedPlanActivities(ProjectList<Time>& list)
{
    ptrlist<ProjectActivity<Time>>& divided = list.GetHandedOverActivities();
    // Their rows have been written; the destroyed objects must not queue them for deletion, nor
    // the decision points and absolute constraint that stay with the part before the plan.
    for (ProjectActivity<Time>* activity : divided) {
        activity->IdRef() = 0;
        for (DecisionPoint<Time>* point : activity->DecisionPointsRef())
            point->IdRef() = 0;
        if (AbsoluteConstraint<Time>* absolute = activity->GetAbsoluteConstraint()) absolute->IdRef() = 0;
    }
    // Destroys the objects and empties the list, so the ids had to be cleared before this.
    divided.DeleteAll();
}
