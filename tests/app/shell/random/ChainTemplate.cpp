/*
 * Builds and stores a two-week project template with four activities chained on a single row of
 * the given team. The order matters: the header is inserted first, the plan is made from it and
 * loaded, the task is appended before the rows are created, and the constraints come once all
 * activities exist. When the insert or the final save fails, the caller gets a default-made
 * ProjectTemplateID instead of the filled one.
 */
#include "ChainTemplate.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "db/templates/ProjectTemplateRegister.h"

#include <vector>

ProjectTemplateID StoreChainTemplate(const char* title, TaskType* team)
{
    ProjectTemplateID header;
    header.title.AssignChars(title);
    header.site.AssignChars("Harbour side");
    header.weeks = 2;
    if (InsertProjectTemplateID(header) != 0) return ProjectTemplateID{};
    TemplatePlan plan(header);
    plan.Load();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team));
    tasks.SetFlag(1);
    plan.GetActivitySchema().CreateRows();
    auto* row = plan.GetActivitySchema().Front();
    Project<TimeSpan>* project = plan.GetProject();
    // A runs Monday to Wednesday, X Thursday and Friday, B Monday and Tuesday of the second week,
    // and C that Wednesday. Days 5 and 6, the weekend between, stay empty.
    const struct {
        const char* title;
        int first, last; // days from the template's Monday, the last one out
        bool abe;
    } activities[] = {{"A", 0, 3, false}, {"X", 3, 5, true}, {"B", 7, 9, false}, {"C", 9, 10, false}};
    std::vector<ProjectActivity<TimeSpan>*> made;
    for (const auto& planned : activities) {
        // Of the row's team, as an activity drawn on the row is.
        auto* activity = new ProjectActivity<TimeSpan>(project, row->GetItem()->GetTypeEntries());
        activity->TitleRef().AssignChars(planned.title);
        project->AddActivity(activity);
        if (planned.abe) {
            auto* wrapper = new ProjectActivityAbe<TimeSpan>(activity, row);
            wrapper->TakeOver();
            wrapper->SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(planned.first, 0, 0, 0)),
                                                   Day<TimeSpan>(TimeSpan(planned.last, 0, 0, 0))));
            // The last day is out, so X from 3 to 5 counts two days.
            wrapper->WorkingDays() = planned.last - planned.first;
            // The wrapper, not the activity inside it, goes into the chain, so the constraints on
            // X refer to the wrapper.
            made.push_back(wrapper);
            continue;
        }
        // One item for each day: A gets three, from 0 to 1, 1 to 2 and 2 to 3.
        for (int day = planned.first; day < planned.last; ++day) {
            auto* item = new PlanItem<Task, Resource, TimeSpan>(
                row, Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0)),
                activity->RequirementsRef());
            row->Insert(item->GetPeriod().From(), item).reset();
            item->SetProjectActivity(activity);
        }
        made.push_back(activity);
    }
    // Links each activity to the next, three constraints for four activities: A to X, X to B, B to
    // C.
    for (std::size_t i = 0; i + 1 < made.size(); ++i)
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, made[i], made[i + 1], 0, 0));
    row->SetFlag(1);
    plan.SetFlag(1);
    if (!plan.Save()) return ProjectTemplateID{};
    return header;
}
