/*
 * Builds a plan with three projects and checks that deleting the middle one, or creating a fourth,
 * can be undone and redone. ProjectPlan holds the setup; its Dump gives the text that the delete
 * test compares before Do, after Do and after the later steps. The round trips run twice,
 * destroying the command once while done and once while undone, because what it owns differs
 * between the two. Two further tests look at the deleted activities' range and at the order of
 * events.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/projects/CreateProjectCommand.h"
#include "commands/projects/DeleteProjectCommand.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
// Three projects; the middle one has an activity with bars on June 3 and 4 (the first paired
// with a duty), an activity without bars tied to it by a constraint, and an Abe.
struct ProjectPlan {
    YearPlan year;
    Project<Time>* first = nullptr;
    Project<Time>* project = nullptr;
    Project<Time>* last = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    ProjectActivity<Time>* bare = nullptr;
    ProjectActivityAbe<Time>* abe = nullptr;

    ProjectPlan()
    {
        // Loops over the addresses of the members, so that each new project lands in its own
        // field. The append order gives project index 1, where the delete test expects it back
        // after Undo.
        for (auto** p : {&first, &project, &last}) {
            *p = new Project<Time>(&year.plan, &year.plan.projects);
            year.plan.projects.Append(*p);
        }
        activity = new ProjectActivity<Time>(project);
        bare = new ProjectActivity<Time>(project);
        auto* inner = new ProjectActivity<Time>(project);
        for (auto* a : {activity, bare, inner})
            project->AddActivity(a);
        year.plan.withoutBars.insert(bare);
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, activity, bare, 0, 0));
        // The Abe wraps inner and TakeOver puts it in inner's place, so the project's third
        // activity is abe from here on.
        abe = new ProjectActivityAbe<Time>(inner, year.taskRow);
        abe->TakeOver();
        for (int day : {3, 4})
            year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))
                ->SetProjectActivity(activity);
        auto* duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        // 10-12 lies inside both the bar, which covers June 3, and the duty of 6-18.
        Pair(*activity->PlanItemsRef().begin()->second->GetRequirements().At(0),
             *duty->GetRequirements().At(0), Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
    }

    // In the model's order: a delete's undo must bring every activity back at its own place.
    std::string Dump() const
    {
        return plan_dump::Dump(year.plan, &year.plan.projects, plan_dump::Order::Model);
    }
};
} // namespace

TEST(ProjectCommands, DeleteUndoRestoresExactlyAtTheFormerPlaceAndDestructionIsClean)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        ProjectPlan p;
        const std::string before = p.Dump();
        auto command = std::make_unique<DeleteProjectCommand>(&p.year.plan.projects, p.project);
        EXPECT_EQ(command->GetChildren().Count(), 3u);
        EXPECT_EQ(command->Do(), 1);
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_FALSE(p.year.plan.projects.Contains(p.project));
        EXPECT_TRUE(p.year.taskRow->IsEmpty());
        EXPECT_EQ(p.year.plan.projects.IsDirty(), 1);
        const std::string after = p.Dump();
        command->Undo();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.year.plan.projects.At(1), p.project);
        const auto& activities = p.project->GetActivities();
        ASSERT_EQ(activities.Count(), 3u);
        EXPECT_EQ(activities.At(0), p.activity);
        EXPECT_EQ(activities.At(1), p.bare);
        EXPECT_EQ(activities.At(2), p.abe);
        EXPECT_EQ(p.Dump(), before);
        command->Redo();
        EXPECT_EQ(p.Dump(), after);
        // With destroyDone the command dies holding the deleted project; otherwise one more Undo
        // first gives it back to the plan. Either way the destructor must leave the plan's text as
        // it was.
        if (!destroyDone) command->Undo();
        command.reset();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.Dump(), destroyDone ? after : before);
    }
}

TEST(ProjectCommands, DeletedActivitiesKeepTheirRangeAndABareOneKeepsItsRangeState)
{
    ProjectPlan p;
    // Read while the bars of June 3 and June 4 are still there; after Do they have left the plan,
    // so the range has to survive without them.
    const Time start = p.activity->Start();
    const Time end = p.activity->End();
    DeleteProjectCommand command(&p.year.plan.projects, p.project);
    command.Do();
    EXPECT_EQ(p.activity->Start(), start);
    EXPECT_EQ(p.activity->End(), end);
    EXPECT_EQ(p.bare->IsPeriodRemembered(), 0);
    command.Undo();
    // With the bars back the activity has its range from them again, so the remembered mark must
    // be gone.
    EXPECT_EQ(p.activity->IsPeriodRemembered(), 0);
    EXPECT_EQ(p.bare->IsPeriodRemembered(), 0);
    // The constraint between the two came back with them.
    EXPECT_EQ(p.activity->OutgoingRef().size(), 1u);
    EXPECT_EQ(p.project->GetRelativeConstraints().Count(), 1u);
}

TEST(ProjectCommands, DeleteEventsRunActivityByActivityAndTheProjectLast)
{
    ProjectPlan p;
    EventLog log;
    DeleteProjectCommand command(&p.year.plan.projects, p.project);
    command.Do();
    EXPECT_EQ(log.Count<PlanRemoveTaskEvent>(), 2);
    const auto done = log.Take();
    // Two bar removals, the three closing events checked below and two more make seven. The
    // assertion stops the test before back() and the indexing from the end can run on a list that
    // is too short.
    ASSERT_EQ(done.size(), 7u);
    EXPECT_EQ(done.back(), std::type_index(typeid(DeleteProjectEvent)));
    EXPECT_EQ(done[done.size() - 2], std::type_index(typeid(RemovePlanProjectActivityAbeEvent)));
    // The bare activity has no bar and so no task, but is still announced.
    EXPECT_EQ(done[done.size() - 3], std::type_index(typeid(PlanRemoveProjectActivityEvent)));
    command.Undo();
    EXPECT_EQ(log.Take().back(), std::type_index(typeid(CreateProjectEvent)));
}

TEST(ProjectCommands, CreateOwnsTheProjectWhileUndone)
{
    for (bool destroyDone : {false, true}) {
        ProjectPlan p;
        auto* created = new Project<Time>(&p.year.plan, &p.year.plan.projects);
        EventLog log;
        auto command = std::make_unique<CreateProjectCommand>(&p.year.plan.projects, created);
        command->Do();
        EXPECT_EQ(p.year.plan.projects.Back(), created);
        command->Undo();
        EXPECT_FALSE(p.year.plan.projects.Contains(created));
        EXPECT_EQ(p.year.plan.projects.IsDirty(), 0);
        command->Redo();
        EXPECT_EQ(log.Take(), (Types<CreateProjectEvent, DeleteProjectEvent, CreateProjectEvent>()));
        if (!destroyDone) command->Undo();
        command.reset();
        // Undone, the command may have freed the project by now, so the pointer serves as a value
        // to look up and must not be dereferenced.
        EXPECT_EQ(p.year.plan.projects.Contains(created), destroyDone);
    }
}
