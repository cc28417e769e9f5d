#include "app/SaveProjectAsTemplate.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/TaskType.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/WorkingDayWalk.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace
{
using PlanActivity = ProjectActivity<Time>;
using TemplateActivity = ProjectActivity<TimeSpan>;
using TemplateRow = PlanSchemaRow<Task, Resource, TimeSpan>;
using TemplateItem = PlanItem<Task, Resource, TimeSpan>;

const TimeSpan OneDay(1, 0, 0, 0);

// The whole days of a plan activity: those of its items, else its own stored period.
bool ActivityDays(const PlanActivity& activity, Range<Day<Time>>& days)
{
    if (activity.HasPlanItems()) {
        days = activity.GetDayRange();
        return true;
    }
    days = activity.GetPeriod();
    return days.IsValid() && !days.IsEmpty();
}

// The first day of the project's activities: template day 0.
int ProjectStartDay(const Project<Time>& project)
{
    Time earliest;
    earliest.SetDate(2100, 1, 1);
    int start = earliest.DayNumber();
    for (const PlanActivity* activity : project.GetActivities()) {
        Range<Day<Time>> days;
        if (ActivityDays(*activity, days)) start = std::min(start, days.From().AsTime().DayNumber());
    }
    return start;
}

// A copy that stands somewhere in the template: with items, or as an Abe over its own days.
bool IsPlaced(const TemplateActivity& copy)
{
    return copy.HasPlanItems() || dynamic_cast<const ProjectActivityAbe<TimeSpan>*>(&copy);
}

// The template's length in whole weeks, from the end of the last placed copy; 0 without any.
int TemplateWeeks(const Project<TimeSpan>& copy)
{
    int end = 0;
    for (const TemplateActivity* activity : copy.GetActivities())
        if (IsPlaced(*activity)) end = std::max(end, activity->GetDayRange().To().AsTimeSpan().Days());
    return end / 7 + (end % 7 > 0 ? 1 : 0);
}

// Every accepted competence of the candidate is one the demanded requirement accepts too.
bool QualificationsIncluded(const ResourceRequirement& candidate, const ResourceRequirement* demanded)
{
    for (const Qualification* qualification : candidate.GetAccepted())
        if (!demanded || !demanded->Accepts(qualification)) return false;
    return true;
}

// The copy's competence requirements that the plan item's requirements ask for, in their order;
// all of them where none matches.
std::vector<ResourceRequirement*> CollectMatchingRequirements(const PlanItem<Task, Resource, Time>& item,
                                                              TemplateActivity& copy)
{
    std::vector<ResourceRequirement*> chosen;
    for (const auto* requirement : item.GetRequirements())
        for (const auto& entry : copy.RequirementsRef())
            if (QualificationsIncluded(*entry, requirement->GetEntry())) chosen.push_back(entry.get());
    return chosen.empty() ? EntriesOf(copy.RequirementsRef()) : chosen;
}

class TemplateCopy
{
public:
    TemplateCopy(TemplatePlan& plan, const ProjectTemplateID& record) : plan_(plan)
    {
        project_ = std::make_unique<Project<TimeSpan>>(&plan, &plan.GetProjectList());
        project_->IdRef() = record.id;
        project_->TitleRef() = record.title;
        project_->SiteRef() = record.site;
    }

    void CopyProject(Project<Time>& project)
    {
        DirtyHandler(plan_.GetActivitySchema()).Mark();
        DirtyHandler(plan_.GetActivitySchema().GetStructure()).Mark();
        const int startDay = ProjectStartDay(project);
        for (PlanActivity* activity : project.GetActivities()) {
            if (!activity->HasPlanItems()) continue;
            TemplateActivity* copy = CopyActivity(*activity, activity->RequirementsRef());
            PlaceItems(*activity, *copy, startDay, [&](const PlanItem<Task, Resource, Time>& item) {
                return CollectMatchingRequirements(item, *copy);
            });
            for (const DecisionPoint<Time>* point : activity->DecisionPointsRef()) {
                auto* twin = new DecisionPoint<TimeSpan>(0, copy, *point);
                twin->TextRef() = point->GetText();
                copy->DecisionPointsRef().Append(twin);
            }
        }
        CopyConstraints(project);
    }

    void CopyActivityGroup(PlanActivity& dragged, TemplateToPlanActivityMap& copies)
    {
        DirtyHandler(plan_.GetActivitySchema().GetStructure()).Mark();
        CopyLinked(dragged, ProjectStartDay(*dragged.GetProject()), copies);
        CopyConstraints(*dragged.GetProject());
    }

    std::unique_ptr<Project<TimeSpan>> Release() { return std::move(project_); }

private:
    TemplateActivity* CopyActivity(PlanActivity& activity, const ResourceRequirementList& requirements)
    {
        auto* copy = new TemplateActivity(project_.get(), requirements);
        copy->TitleRef() = activity.Title();
        copy->SiteRef() = activity.Site();
        project_->AddActivity(copy);
        copies_[&activity] = copy;
        return copy;
    }

    // An Abe is copied as an Abe over the same offset and working days, on the row of its work team.
    TemplateActivity* CopyAbe(ProjectActivityAbe<Time>& abe, TaskType* team, int startDay)
    {
        auto* activity = new TemplateActivity(project_.get(), team->GetRequirements());
        activity->TitleRef() = abe.Title();
        activity->SiteRef() = abe.Site();
        auto* copy = new ProjectActivityAbe<TimeSpan>(activity, &RowFor(team));
        project_->AddActivity(activity);
        // The project holds the Abe in the activity's place from now on, and frees both with it.
        copy->TakeOver();
        const Range<Day<Time>> days = abe.GetDayRange();
        copy->SetRange(Range<Day<TimeSpan>>(
            Day<TimeSpan>(TimeSpan(days.From().AsTime().DayNumber() - startDay, 0, 0, 0)),
            Day<TimeSpan>(TimeSpan(days.To().AsTime().DayNumber() - startDay, 0, 0, 0))));
        copy->WorkingDays() = abe.GetDays();
        copies_[&abe] = copy;
        return copy;
    }

    // The template row of the work team of the activity's first item, added where there is none.
    TemplateRow& RowFor(const PlanActivity& activity)
    {
        return RowFor(activity.PlanItemsRef().begin()->second->GetTask()->GetTaskType());
    }
    TemplateRow& RowFor(TaskType* team)
    {
        auto& schema = plan_.GetActivitySchema();
        for (TemplateRow* row : schema)
            if (row->GetItem()->GetTaskType() == team) return *row;
        auto& tasks = schema.GetStructure();
        auto* task = new Task(&tasks, tasks, team);
        task->SetSequence(static_cast<int>(tasks.Count()) + 1);
        tasks.Append(task);
        auto* row = new TemplateRow(&schema, task);
        schema.Append(row);
        row->SetFlag(1);
        return *row;
    }

    // One one-day item per plan item from the activity's offset on, while they fall into the free
    // gap of the row at that offset, each on the next working day of the template.
    template <class Requirements>
    void PlaceItems(PlanActivity& activity, TemplateActivity& copy, int startDay, Requirements requirementsOf)
    {
        TemplateRow& row = RowFor(activity);
        Range<Day<Time>> days;
        ActivityDays(activity, days);
        const TimeSpan start(days.From().AsTime().DayNumber() - startDay, 0, 0, 0);
        const Range<TimeSpan> gap = row.FreeRangeAt(start);
        if (start < gap.From() || !(start < gap.To())) return;
        // The first item on the activity's own offset, the others on the template's next working
        // days, as long as the gap lasts.
        const WorkingDayWalk<Day<TimeSpan>> walk(
            Range<Day<TimeSpan>>(Day<TimeSpan>(gap.From()), Day<TimeSpan>(gap.To())), 0);
        std::optional<Day<TimeSpan>> day = Day<TimeSpan>(start);
        for (auto entry = activity.PlanItemsRef().begin(); day && entry != activity.PlanItemsRef().end();
             ++entry, day = walk.Next(MoveDays(*day, 1))) {
            const TimeSpan cursor = day->AsTimeSpan();
            auto* item = new TemplateItem(&row, Range<TimeSpan>(cursor, cursor.Plus(OneDay)),
                                          requirementsOf(*entry->second));
            // The walk stays in one free gap, so the row takes every item; one it refused all the
            // same is dropped before the copy lists it.
            if (!row.Place(cursor, item)) {
                delete item;
                continue;
            }
            item->SetProjectActivity(&copy);
        }
    }

    void CopyLinked(PlanActivity& activity, int startDay, TemplateToPlanActivityMap& copies)
    {
        if (copies_.count(&activity)) return;
        auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(&activity);
        TaskType* team = activity.HasPlanItems()
                             ? activity.PlanItemsRef().begin()->second->GetTask()->GetTaskType()
                             : nullptr;
        if (abe && abe->GetRow() && abe->GetRow()->GetItem()) {
            copies[CopyAbe(*abe, abe->GetRow()->GetItem()->GetTaskType(), startDay)] = &activity;
        } else if (team) {
            TemplateActivity* copy = CopyActivity(activity, team->GetRequirements());
            PlaceItems(activity, *copy, startDay, [team](const PlanItem<Task, Resource, Time>&) {
                return EntriesOf(team->GetRequirements());
            });
            copies[copy] = &activity;
        }
        std::vector<RelativeConstraint<Time>*> links = activity.IncomingRef();
        links.insert(links.end(), activity.OutgoingRef().begin(), activity.OutgoingRef().end());
        for (RelativeConstraint<Time>* link : links) {
            if (!followed_.insert(link).second) continue;
            PlanActivity* other = link->GetLhs() == &activity ? link->GetRhs() : link->GetLhs();
            if (other && other->CanMove()) CopyLinked(*other, startDay, copies);
        }
    }

    void CopyConstraints(Project<Time>& project)
    {
        for (const RelativeConstraint<Time>* constraint : project.GetRelativeConstraints()) {
            auto left = copies_.find(constraint->GetLhs());
            auto right = copies_.find(constraint->GetRhs());
            if (left == copies_.end() || right == copies_.end()) continue;
            if (!IsPlaced(*left->second) || !IsPlaced(*right->second)) continue;
            project_->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(
                0, left->second, right->second, constraint->GetEarliest(), constraint->GetLatest()));
        }
    }

    TemplatePlan& plan_;
    std::unique_ptr<Project<TimeSpan>> project_;
    std::map<const PlanActivity*, TemplateActivity*> copies_;
    std::set<const RelativeConstraint<Time>*> followed_;
};

// The copy replaces the template's default project; the length follows the copy.
void Finish(TemplatePlan& plan, std::unique_ptr<Project<TimeSpan>> copy, ProjectTemplateID& record,
            int colour)
{
    copy->ColorRef() = colour;
    const int weeks = TemplateWeeks(*copy);
    plan.GetProjectList().DeleteAll();
    plan.GetProjectList().Append(copy.release());
    record.weeks = weeks;
    plan.GetWeeksRef() = weeks;
}
} // namespace

std::unique_ptr<TemplatePlan> SaveProjectAsTemplate(Project<Time>& project, ProjectTemplateID& record,
                                                    int colour)
{
    auto plan = std::make_unique<TemplatePlan>(record);
    TemplateCopy copy(*plan, record);
    copy.CopyProject(project);
    Finish(*plan, copy.Release(), record, colour);
    return plan;
}

std::unique_ptr<TemplatePlan> CopyProjectToNewTemplate(ProjectActivity<Time>& dragged,
                                                       ProjectTemplateID& record, int colour,
                                                       TemplateToPlanActivityMap& copies)
{
    auto plan = std::make_unique<TemplatePlan>(record);
    TemplateCopy copy(*plan, record);
    copy.CopyActivityGroup(dragged, copies);
    Finish(*plan, copy.Release(), record, colour);
    return plan;
}
