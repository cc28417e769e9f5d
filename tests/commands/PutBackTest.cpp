#include "DropPlan.h"
#include "TempFolder.h"

#include "commands/activity-dates/MovingProject.h"
#include "commands/assignments/AssignmentSnapshot.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/MovePlanItemCommand.h"
#include "commands/structure/RemoveMarkIndisposibleCommand.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <gtest/gtest.h>

#include <functional>

using model_fixture::Date;

namespace
{
constexpr const char* Clash = "key of a value put back is taken";

Range<Time> JuneHours(int day, int from, int to)
{
    return Range<Time>(Date(2024, 6, day, from), Date(2024, 6, day, to));
}
} // namespace

// Each place that puts a map entry back finds its key taken only when the model's bookkeeping has
// gone wrong; a build with assertions stops there instead of letting one item push the other out.
TEST(PutBackDeathTest, EveryPutBackStopsAtATakenKey)
{
#ifdef NDEBUG
    GTEST_SKIP() << "a build without assertions refuses the put-back instead of stopping";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        std::function<void(DropPlan&)> clash;
    } cases[] = {
        {"a removed mark given back",
         [](DropPlan& p) {
             Task* task = p.taskRows[0]->GetItem();
             auto& structure = p.plan.GetActivitySchema().GetStructure();
             const Time from = Date(2024, 6, 3);
             auto* mark = new PlanPeriode(task, structure, from, Date(2024, 6, 5));
             static_cast<void>(task->GetPlanPeriods().Insert(from, mark).release());
             RemoveMarkIndisposibleCommand remove(&p.plan, task, mark);
             ASSERT_EQ(remove.Do(), 1);
             static_cast<void>(task->GetPlanPeriods().Insert(
                 from, new PlanPeriode(task, structure, from, Date(2024, 6, 4))));
             remove.Undo();
         }},
        {"a moved item filed at another item's start",
         [](DropPlan& p) {
             auto* item = p.Activity(JuneHours(3, 8, 10));
             p.Activity(JuneHours(3, 10, 12));
             MovePlanItemCommand<Task, Resource, Time> move(item, 120);
             move.Do();
         }},
        {"pieces restored with one start",
         [](DropPlan& p) {
             auto* item = p.Activity(JuneHours(3, 8, 16));
             auto* requirement = item->GetRequirements().At(0);
             auto* first = requirement->GetAssignments().begin()->second.get();
             AssignmentSnapshot<Task, Resource, Time> snapshot(requirement);
             snapshot.SaveBefore();
             first->SetRange(JuneHours(3, 8, 12));
             auto* second = new Assignment<Task, Resource, Time>(requirement, JuneHours(3, 12, 16), 0);
             static_cast<void>(requirement->StoreSegment(second).release());
             second->SetRange(JuneHours(3, 8, 16));
             snapshot.SaveAfter();
             snapshot.RestoreAfter();
         }},
        {"a new bar at another bar's start",
         [](DropPlan& p) {
             p.Activity(JuneHours(3, 8, 10));
             AddPlanItemCommand<Task, Resource, Time> add(p.taskRows[0], JuneHours(3, 8, 9),
                                                          p.team->GetRequirements(), nullptr);
             add.Do();
         }},
        {"a deleted bar put back where another came",
         [](DropPlan& p) {
             auto* item = p.Activity(JuneHours(3, 8, 10));
             DeletePlanItemCommand<Task, Resource, Time> remove(item, 1);
             remove.Do();
             p.Activity(JuneHours(3, 8, 9));
             remove.Undo();
         }},
        {"a dragged activity's bars filed back over another",
         [](DropPlan& p) {
             auto* project = new Project<Time>(&p.plan, &p.plan.projects);
             p.plan.projects.Append(project);
             auto* activity = new ProjectActivity<Time>(project, p.team->GetRequirements());
             project->AddActivity(activity);
             p.Activity(Range<Time>(Date(2024, 6, 3), Date(2024, 6, 4)))->SetProjectActivity(activity);
             MovingProject<Time> graph(activity, 1);
             graph.Lift();
             p.Activity(Range<Time>(Date(2024, 6, 3), Date(2024, 6, 4)));
             graph.PutBack();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                ScopedUserFolders folders;
                DropPlan plan;
                c.clash(plan);
            },
            Clash);
    }
}
