#include "../core/plan/PlanInvariants.h"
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
Range<Time> JuneHours(int day, int from, int to)
{
    return Range<Time>(Date(2024, 6, day, from), Date(2024, 6, day, to));
}
} // namespace

// Each place that puts a map entry back finds its key taken only when something entered the model
// meanwhile; it refuses then, the same with assertions (as this build has them) as without: the
// entry found there stays, the returning one keeps an owner, and the model keeps its invariants.
// No assertion decides the outcome, so this test sees what a planner's build does.
TEST(PutBack, EveryPutBackRefusesATakenKeyTheSameInEveryBuild)
{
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
             auto* other = new PlanPeriode(task, structure, from, Date(2024, 6, 4));
             static_cast<void>(task->GetPlanPeriods().Insert(from, other).release());
             remove.Undo();
             EXPECT_EQ(task->GetPlanPeriods().Find(from), other);
         }},
        {"a moved item filed at another item's start",
         [](DropPlan& p) {
             auto* item = p.Activity(JuneHours(3, 8, 10));
             auto* other = p.Activity(JuneHours(3, 10, 12));
             MovePlanItemCommand<Task, Resource, Time> move(item, 120);
             EXPECT_EQ(move.Do(), 0);
             EXPECT_EQ(p.taskRows[0]->Find(JuneHours(3, 8, 10).From()), item);
             EXPECT_EQ(p.taskRows[0]->Find(JuneHours(3, 10, 12).From()), other);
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
             // The first piece stays stored; the second, whose start it holds, is left out.
             EXPECT_EQ(requirement->GetAssignments().Count(), 1u);
             EXPECT_EQ(requirement->GetAssignments().Find(JuneHours(3, 8, 16).From()), first);
             // The state saved was made wrong on purpose; made whole again for the checks.
             first->SetRange(JuneHours(3, 8, 16));
             delete second;
         }},
        {"a new bar at another bar's start",
         [](DropPlan& p) {
             auto* other = p.Activity(JuneHours(3, 8, 10));
             AddPlanItemCommand<Task, Resource, Time> add(p.taskRows[0], JuneHours(3, 8, 9),
                                                          p.team->GetRequirements(), nullptr);
             EXPECT_EQ(add.Do(), 0);
             EXPECT_EQ(p.taskRows[0]->Find(JuneHours(3, 8, 9).From()), other);
             EXPECT_EQ(add.Reapply(), 0);
         }},
        {"a deleted bar put back where another came",
         [](DropPlan& p) {
             auto* item = p.Activity(JuneHours(3, 8, 10));
             DeletePlanItemCommand<Task, Resource, Time> remove(item, 1);
             ASSERT_EQ(remove.Do(), 1);
             auto* other = p.Activity(JuneHours(3, 8, 9));
             remove.Undo();
             EXPECT_EQ(p.taskRows[0]->Find(JuneHours(3, 8, 9).From()), other);
         }},
        {"a dragged activity's bars filed back over another",
         [](DropPlan& p) {
             auto* project = new Project<Time>(&p.plan, &p.plan.projects);
             p.plan.projects.Append(project);
             auto* activity = new ProjectActivity<Time>(project, p.team->GetRequirements());
             project->AddActivity(activity);
             p.Activity(Range<Time>(Date(2024, 6, 3), Date(2024, 6, 4)))->SetProjectActivity(activity);
             p.Activity(Range<Time>(Date(2024, 6, 4), Date(2024, 6, 5)))->SetProjectActivity(activity);
             MovingProject<Time> graph(activity, 1);
             graph.Lift();
             auto* other = p.Activity(Range<Time>(Date(2024, 6, 3), Date(2024, 6, 4)));
             graph.PutBack();
             EXPECT_EQ(p.taskRows[0]->Find(Date(2024, 6, 3)), other);
             // The refused bar is the graph's, and its activity no longer lists it.
             EXPECT_EQ(graph.GetRoot()->GetRefused().Count(), 1u);
             EXPECT_EQ(activity->PlanItemsRef().size(), 1u);
             EXPECT_TRUE(PlanInvariants(p.plan));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedUserFolders folders;
        DropPlan plan;
        c.clash(plan);
        EXPECT_TRUE(PlanInvariants(plan.plan));
    }
}
