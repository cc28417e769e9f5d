/*
 * Checks the commands that add, move and remove tasks in the task tree, together with their effect
 * on the plan's rows. TreePlan sets up one task whose row has a bar, paired with a duty and tied
 * through its activity to a constraint. RoundTrip takes a command through Do, Undo and Redo,
 * destroys it done or undone, and compares dumps that also show tasks' ends and child counts. The
 * tests then look at what the final state should hold, such as which task has the remaining row.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/StructureAddTaskCommand.h"
#include "commands/structure/StructureMoveTaskCommand.h"
#include "commands/structure/StructureRemoveTaskCommand.h"
#include "commands/structure/TaskAppliedEvent.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
// One task whose row holds an activity bar paired with a duty; the activity is tied by a
// constraint to a second activity without bars.
struct TreePlan {
    // Declared before year so that it is destroyed after the plan, whose new tasks are built with
    // this type.
    std::unique_ptr<TaskType> otherTeam = WorkTeam(1, 2);
    YearPlan year;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    ProjectActivity<Time>* bare = nullptr;

    TreePlan()
    {
        InstallSchemaCommands();
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project);
        bare = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        project->AddActivity(bare);
        year.plan.withoutBars.insert(bare);
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, activity, bare, 0, 0));
        auto* bar = year.AddActivity(Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)));
        bar->SetProjectActivity(activity);
        auto* duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
    }
    Structure<Task>& Tasks() { return year.plan.GetActivitySchema().GetStructure(); }
    Task* NewTask() { return new Task(&Tasks(), Tasks(), otherTeam.get(), year.window); }
    std::string Dump() const
    {
        std::string text = plan_dump::Dump(year.plan, &year.plan.projects);
        for (const Task* task : year.plan.GetActivitySchema().GetStructure())
            text += " task " + plan_invariants::Text(task->GetPeriod().To()) + "/" +
                    std::to_string(task->GetChildren().Count());
        return text;
    }
};

// The builder runs after the first dump, so a change made by a command's constructor cannot slip
// in unseen. With destroyDone the command is dropped after Redo and the change must last;
// otherwise a second Undo comes first and the starting text must return.
void RoundTrip(TreePlan& p, const std::function<std::unique_ptr<Command>()>& build, bool destroyDone)
{
    const std::string before = p.Dump();
    auto command = build();
    EXPECT_EQ(command->Do(), 1);
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    const std::string after = p.Dump();
    EXPECT_NE(after, before);
    command->Undo();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), before);
    command->Redo();
    EXPECT_EQ(p.Dump(), after);
    if (!destroyDone) command->Undo();
    command.reset();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), destroyDone ? after : before);
}
} // namespace

TEST(TaskStructure, AddingATopLevelTaskAddsOneEmptyRow)
{
    for (bool destroyDone : {false, true}) {
        TreePlan p;
        auto* task = p.NewTask();
        EventLog log;
        RoundTrip(
            p, [&] { return std::make_unique<StructureAddTaskCommand>(&p.Tasks(), task, nullptr); },
            destroyDone);
        // Two in both runs: Do and Redo raise the event, and the extra Undo when destroyDone is
        // false adds none.
        EXPECT_EQ(log.Count<TaskAppliedEvent>(), 2);
        EXPECT_EQ(p.year.plan.GetActivitySchema().Count(), destroyDone ? 2u : 1u);
        if (destroyDone) {
            EXPECT_TRUE(p.year.plan.GetActivitySchema().Back()->IsEmpty());
        }
    }
}

TEST(TaskStructure, AFirstChildDropsItsParentsRowWithTheActivityAndItsConstraintOnce)
{
    for (bool destroyDone : {false, true}) {
        TreePlan p;
        auto* child = p.NewTask();
        RoundTrip(
            p, [&] { return std::make_unique<StructureAddTaskCommand>(&p.Tasks(), child, p.year.task); },
            destroyDone);
        if (destroyDone) {
            // A task that gets a child gives up its row and the child's takes its place, which
            // keeps the row count at one. The activity loses its single bar and leaves the
            // project; bare stays, but its incoming link must be gone as well.
            EXPECT_EQ(p.project->GetActivities().Count(), 1u);
            EXPECT_TRUE(p.project->GetRelativeConstraints().IsEmpty());
            EXPECT_TRUE(p.bare->IncomingRef().empty());
            ASSERT_EQ(p.year.plan.GetActivitySchema().Count(), 1u);
            EXPECT_EQ(p.year.plan.GetActivitySchema().Front()->GetItem(), child);
            // The employee's segment is open time again.
            EXPECT_EQ(p.year.resourceRow->begin()->second->GetRequirements().At(0)->GetAssignments().Count(),
                      1u);
        }
    }
}

TEST(TaskStructure, MovesRoundTripAndATaskCannotGoUnderItself)
{
    for (bool destroyDone : {false, true}) {
        TreePlan p;
        auto* other = p.NewTask();
        // Stays done for the whole run: other has to be in the tree before it can be moved, so the
        // first dump already contains it as a top-level task.
        StructureAddTaskCommand add(&p.Tasks(), other, nullptr);
        add.Do();
        RoundTrip(
            p, [&] { return std::make_unique<StructureMoveTaskCommand>(&p.Tasks(), other, p.year.task); },
            destroyDone);
    }
    TreePlan p;
    auto* child = p.NewTask();
    StructureAddTaskCommand add(&p.Tasks(), child, p.year.task);
    add.Do();
    const std::string before = p.Dump();
    // First the task itself, then its own child: either target would close the tree into a ring.
    // Do reports 0 and the plan stays as it was.
    for (Task* target : {p.year.task, child}) {
        StructureMoveTaskCommand move(&p.Tasks(), p.year.task, target);
        EXPECT_EQ(move.Do(), 0);
        EXPECT_EQ(move.HasEffect(), 0);
        EXPECT_EQ(p.Dump(), before);
    }
    EXPECT_TRUE(PlanInvariants(p.year.plan));
}

TEST(TaskStructure, RemovingEndsTheSubtreeAndUndoGivesTheEndsBack)
{
    for (bool destroyDone : {false, true}) {
        TreePlan p;
        auto* later = p.NewTask();
        later->GetPeriodRef().FromRef() = Date(2024, 3, 1);
        StructureAddTaskCommand add(&p.Tasks(), later, nullptr);
        add.Do();
        {
            // It began after the structure's start: it ends at its own start, not before it.
            StructureRemoveTaskCommand remove(&p.Tasks(), later);
            // March 1 to December 31 shrinks to an empty period on March 1. The block ends this
            // command undone, before the round trip builds another for the same task.
            remove.Do();
            EXPECT_EQ(later->GetPeriod().To(), Date(2024, 3, 1));
            remove.Undo();
            EXPECT_EQ(later->GetPeriod().To(), Date(2024, 12, 31));
        }
        RoundTrip(
            p, [&] { return std::make_unique<StructureRemoveTaskCommand>(&p.Tasks(), later); }, destroyDone);
        // Discarded while done, its empty period let the structure destroy it.
        EXPECT_TRUE(p.Tasks().GetRetiredToRewrite().IsEmpty());
    }
}
