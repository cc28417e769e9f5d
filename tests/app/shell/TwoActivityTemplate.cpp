/*
 * Builds a small project template and stores it, so that tests have one with known contents. The
 * header is inserted first, since the plan is made from it; then follow the task, its row, the two
 * activities and the constraint between them, and Save comes last.
 */
#include "TwoActivityTemplate.h"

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

ProjectTemplateID StoreTwoActivityTemplate(const char* title, TaskType* team, bool abe, int* firstId,
                                           bool* saved)
{
    // Cleared first, so that the early return below reports failure; firstId is then left
    // unwritten.
    if (saved) *saved = false;
    ProjectTemplateID header;
    header.title.AssignChars(title);
    header.site.AssignChars("South");
    header.weeks = 2;
    if (InsertProjectTemplateID(header) != 0) return header;
    TemplatePlan plan(header);
    plan.Load();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team));
    tasks.SetFlag(1);
    // Comes after the task is appended, so that Front finds its row.
    plan.GetActivitySchema().CreateRows();
    auto* row = plan.GetActivitySchema().Front();
    Project<TimeSpan>* project = plan.GetProject();
    std::vector<ProjectActivity<TimeSpan>*> made;
    // The first day of each activity, counted from 0: A starts on day 0, B on day 3.
    for (int first : {0, 3}) {
        // Of the row's team, as an activity drawn on the row is.
        auto* activity = new ProjectActivity<TimeSpan>(project, row->GetItem()->GetTypeEntries());
        activity->TitleRef().AssignChars(first == 0 ? "A" : "B");
        project->AddActivity(activity);
        made.push_back(activity);
        if (first == 3 && abe) {
            auto* wrapper = new ProjectActivityAbe<TimeSpan>(activity, row);
            wrapper->TakeOver();
            wrapper->SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(3, 0, 0, 0)),
                                                   Day<TimeSpan>(TimeSpan(5, 0, 0, 0))));
            wrapper->WorkingDays() = 2;
            // The constraint below must link the Abe, not the activity inside it.
            made.back() = wrapper;
            continue;
        }
        // One bar a day: A gets 0 to 1 and 1 to 2, B gets 3 to 4 and 4 to 5.
        for (int day = first; day < first + 2; ++day) {
            auto* item = new PlanItem<Task, Resource, TimeSpan>(
                row, Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0)),
                activity->RequirementsRef());
            row->Insert(item->GetPeriod().From(), item).reset();
            item->SetProjectActivity(activity);
        }
    }
    project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, made[0], made[1], 1, 1));
    row->SetFlag(1);
    plan.SetFlag(1);
    const bool stored = plan.Save();
    if (saved) *saved = stored;
    // Written even when Save failed, so callers check saved first.
    if (firstId) *firstId = made[0]->GetId();
    return header;
}
