/*
 * Deletes activities, Abes and constraints from a dated plan and checks that undo restores them.
 * An activity takes its constraints and bars along, so one delete runs several smaller ones, and
 * their order shows in the events. The helper struct builds a plan where such a delete has
 * something of each kind to remove, and the round trip helper compares dumps after every step. The
 * remaining tests cover the choice of command by kind of activity, the place a restored constraint
 * gets, and two deletes that share a link.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/activities/CreateDeleteActivityCommand.h"
#include "commands/activities/DeleteProjectActivityAbeCommand.h"
#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/composite/CommandList.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
// A project of three activities in a chain before -> activity -> after; the activity has two
// bars, June 3 and June 4, the first paired [10,12) with a duty.
struct ActivityPlan {
    YearPlan year;
    // Owned by the plan's project list.
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* before = nullptr;
    // Dangles once a done delete of it has been destroyed. From then on the tests ask only the
    // project and the neighbour that is left.
    ProjectActivity<Time>* activity = nullptr;
    ProjectActivity<Time>* after = nullptr;
    RelativeConstraint<Time>* incoming = nullptr;
    RelativeConstraint<Time>* outgoing = nullptr;

    ActivityPlan()
    {
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        // The activities are added in chain order and before the constraints that connect them.
        before = new ProjectActivity<Time>(project);
        activity = new ProjectActivity<Time>(project);
        after = new ProjectActivity<Time>(project);
        for (auto* a : {before, activity, after})
            project->AddActivity(a);
        // The neighbours only carry the constraints.
        year.plan.withoutBars.insert(before);
        // Listed as allowed to have no bars, since the invariant check would otherwise expect
        // some.
        year.plan.withoutBars.insert(after);
        incoming = new RelativeConstraint<Time>(0, before, activity, 0, 0);
        outgoing = new RelativeConstraint<Time>(0, activity, after, 0, 0);
        project->AddRelativeConstraint(incoming);
        project->AddRelativeConstraint(outgoing);
        for (int day : {3, 4})
            year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))
                ->SetProjectActivity(activity);
        auto* duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        // The first bar in the map is the one of June 3. It covers the whole day and the duty runs
        // from 6 to 18, so the pairing from 10 to 12 lies within both.
        Pair(*activity->PlanItemsRef().begin()->second->GetRequirements().At(0),
             *duty->GetRequirements().At(0), Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
    }

    std::string Dump() const { return plan_dump::Dump(year.plan, &year.plan.projects); }
};

std::unique_ptr<Command> DeleteOf(ProjectActivity<Time>* activity, int quiet)
{
    return CreateDeleteActivityCommand(activity, quiet);
}

// Runs two commands from build on the same plan. The first is destroyed undone, which must leave
// the plan as it was for the second; the second is destroyed while done. The plan that comes back
// to the caller therefore has the deletion in effect.
void CheckRoundTrip(ActivityPlan& p, const std::function<std::unique_ptr<Command>()>& build)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        const std::string before = p.Dump();
        auto command = build();
        EXPECT_EQ(command->Do(), 1);
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        const std::string after = p.Dump();
        // Without this check, a command that did nothing at all would pass every comparison below.
        EXPECT_NE(after, before);
        command->Undo();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.Dump(), before);
        command->Redo();
        EXPECT_EQ(p.Dump(), after);
        if (!destroyDone) {
            command->Undo();
            command.reset();
            EXPECT_EQ(p.Dump(), before);
        } else {
            // The deleted objects are freed with the command here. The invariants are checked
            // again to show that nothing in the plan still depended on them.
            command.reset();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
        }
    }
}
} // namespace

TEST(DeleteActivityCommands, ActivityGoesWithConstraintsAndBarsAndComesBackExactly)
{
    ActivityPlan p;
    CheckRoundTrip(p, [&] { return DeleteOf(p.activity, 0); });
    // The done delete took the activity for good; its neighbours lost the constraints.
    EXPECT_EQ(p.project->GetActivities().Count(), 2u);
    EXPECT_TRUE(p.before->OutgoingRef().empty());
    EXPECT_TRUE(p.year.taskRow->IsEmpty());
}

TEST(DeleteActivityCommands, ChildrenAndEventsRunInOrderAndQuietSilencesActivityAndBars)
{
    for (int quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        ActivityPlan p;
        EventLog log;
        DeleteProjectActivityCommand<Time> command(p.activity, quiet);
        // The count is 4 with quiet set as well, so quiet changes what is announced and not what
        // is done.
        ASSERT_EQ(command.GetChildren().Count(), 4u);
        command.Do();
        // The constraint events and the PlanMoveVagtEvent are sent even when quiet. Without quiet
        // the two bars follow and then the activity, which makes six events in all.
        auto expected = Types<PlanRemoveConstraintEvent, PlanRemoveConstraintEvent, PlanMoveVagtEvent>();
        if (!quiet) {
            for (auto type :
                 Types<PlanRemoveTaskEvent, PlanRemoveTaskEvent, PlanRemoveProjectActivityEvent>())
                expected.push_back(type);
        }
        EXPECT_EQ(log.Take(), expected);
        command.Undo();
        const auto undone = log.Take();
        // front() and back() below are undefined on an empty list, so the test has to stop here if
        // nothing was logged.
        ASSERT_FALSE(undone.empty());
        EXPECT_EQ(undone.back(), quiet ? std::type_index(typeid(PlanAddConstraintEvent))
                                       : std::type_index(typeid(PlanAddProjectActivityEvent)));
        // Undo brings the bars back first and the activity last. When quiet hides those events,
        // the list starts with the PlanMoveVagtEvent and ends with a constraint.
        EXPECT_EQ(undone.front(), quiet ? std::type_index(typeid(PlanMoveVagtEvent))
                                        : std::type_index(typeid(PlanAddTaskEvent)));
    }
}

TEST(DeleteActivityCommands, AnAbeGoesWithItsConstraintsOnly)
{
    ActivityPlan p;
    auto* inner = new ProjectActivity<Time>(p.project);
    p.project->AddActivity(inner);
    // Gives inner one constraint, from after. Once the Abe has taken over, deleting the Abe
    // announces exactly one removed constraint.
    p.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, p.after, inner, 0, 0));
    auto* abe = new ProjectActivityAbe<Time>(inner, p.year.taskRow);
    abe->TakeOver();
    EventLog log;
    {
        auto command = DeleteOf(abe, 0);
        command->Do();
        EXPECT_EQ(log.Take(), (Types<PlanRemoveConstraintEvent, RemovePlanProjectActivityAbeEvent>()));
        EXPECT_FALSE(p.project->GetActivities().Contains(abe));
        // The Abe must be back in the project before the round trip builds new deletes for it.
        command->Undo();
    }
    CheckRoundTrip(p, [&] { return DeleteOf(abe, 0); });
}

// The factory picks the delete by the activity's kind: an Abe never gets the plain delete, a plain
// activity never the Abe one.
TEST(DeleteActivityCommands, TheFactoryChoosesTheDeleteByTheKindOfActivity)
{
    ActivityPlan p;
    auto* inner = new ProjectActivity<Time>(p.project);
    p.project->AddActivity(inner);
    auto* abe = new ProjectActivityAbe<Time>(inner, p.year.taskRow);
    abe->TakeOver();
    const struct {
        const char* name;
        ProjectActivity<Time>* activity;
        std::type_index type;
    } cases[] = {{"plain", p.activity, typeid(DeleteProjectActivityCommand<Time>)},
                 {"Abe", abe, typeid(DeleteProjectActivityAbeCommand<Time>)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto command = CreateDeleteActivityCommand(c.activity, 0);
        // typeid on a dereferenced null pointer throws, so this has to be an ASSERT. With a valid
        // pointer it yields the type of the object itself and not Command.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(std::type_index(typeid(*command)), c.type);
    }
}

TEST(DeleteActivityCommands, ConstraintUndoAppendsAtTheEndOfTheLists)
{
    ActivityPlan p;
    // Being added last, it stands at the end of the project's list, of the outgoing list of before
    // and of the incoming list of after.
    auto* second = new RelativeConstraint<Time>(0, p.before, p.after, 0, 0);
    p.project->AddRelativeConstraint(second);
    // The last constraint of all three lists: undo puts it back where it was.
    CheckRoundTrip(p, [&] { return std::make_unique<DeleteConstraintCommand<Time>>(second); });
    ActivityPlan q;
    // The incoming constraint was the first of two. Undo appends it, so it ends up behind the
    // outgoing one, and a dump comparison as above would fail for it.
    DeleteConstraintCommand<Time> command(q.incoming);
    command.Do();
    command.Undo();
    EXPECT_EQ(q.project->GetRelativeConstraints().Back(), q.incoming);
    EXPECT_EQ(command.IsUndoable(), 1);
}

// A selection that holds both ends of a link deletes both activities in one step: the link goes
// once, comes back once, and is freed once.
TEST(DeleteActivityCommands, TwoLinkedActivitiesDeletedInOneStepShareTheirLink)
{
    ActivityPlan p;
    CheckRoundTrip(p, [&] {
        auto list = std::make_unique<CommandList>(PlanKeyOf(p.project->GetPlanInstance()));
        // Both deletes are built before either runs, so both know the shared link. When the second
        // one runs, the first has already removed it.
        list->GetCommands().push_back(DeleteOf(p.activity, 0));
        list->GetCommands().push_back(DeleteOf(p.after, 0));
        return list;
    });
    // Only before is left of the three. Its constraint to the activity went too, so the project
    // has none.
    EXPECT_EQ(p.project->GetActivities().Count(), 1u);
    EXPECT_TRUE(p.project->GetRelativeConstraints().IsEmpty());
    EXPECT_TRUE(p.before->OutgoingRef().empty());
}
