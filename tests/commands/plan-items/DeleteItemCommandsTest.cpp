#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/DeleteRequirementExCommand.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
using ActivityItem = PlanItem<Task, Resource, Time>;
using DutyItem = PlanItem<Resource, Task, Time>;

// An activity bar [8,16) with two requirements, whose first holds [10,12) and whose second
// holds [13,15), both paired with the first of the two requirements of a duty [6,18).
struct PairedPlan {
    YearPlan year;
    // Owned by the plan's project list.
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    ActivityItem* bar = nullptr;
    DutyItem* duty = nullptr;

    PairedPlan()
    {
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        // The deletion of its only bar, a command tested alone, leaves it without one.
        year.plan.withoutBars.insert(activity);
        bar = year.AddActivity(Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)));
        bar->SetProjectActivity(activity);
        for (int i = 0; i < 2; ++i)
            year.person->GetRequirements().push_back(std::make_unique<ResourceRequirement>(200 + i, "Skill"));
        duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
        Pair(*bar->GetRequirements().At(1), *duty->GetRequirements().At(0),
             Period(Date(2024, 6, 3, 13), Date(2024, 6, 3, 15)));
    }

    Assignment<Task, Resource, Time>* FirstSegment() const
    {
        return bar->GetRequirements().At(0)->GetAssignments().Find(Date(2024, 6, 3, 10));
    }
    std::string Dump() const { return plan_dump::Dump(year.plan); }
};

struct Case {
    const char* name;
    std::function<std::unique_ptr<Command>(PairedPlan&)> build;
};

const Case kCases[] = {
    {"pair",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeleteAssignmentExCommand<Task, Resource, Time>>(p.FirstSegment());
     }},
    {"pair from the duty side",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeleteAssignmentExCommand<Resource, Task, Time>>(
             p.FirstSegment()->GetPartner());
     }},
    {"activity requirement",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeleteRequirementExCommand<Task, Resource, Time>>(
             p.bar->GetRequirements().At(0));
     }},
    {"duty requirement",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeleteRequirementExCommand<Resource, Task, Time>>(
             p.duty->GetRequirements().At(0));
     }},
    {"activity bar",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeletePlanItemCommand<Task, Resource, Time>>(p.bar, 0);
     }},
    {"duty",
     [](PairedPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeletePlanItemCommand<Resource, Task, Time>>(p.duty, 0);
     }},
};
} // namespace

TEST(DeleteItemCommands, UndoRestoresExactlyRedoRepeatsAndDestructionInEitherStateIsClean)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (bool destroyDone : {false, true}) {
            PairedPlan p;
            const std::string before = p.Dump();
            auto command = c.build(p);
            EXPECT_EQ(command->IsUndoable(), 1);
            EXPECT_EQ(command->HasEffect(), 1);
            EXPECT_EQ(command->Do(), 1);
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            const std::string after = p.Dump();
            EXPECT_NE(after, before);
            command->Undo();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), before);
            command->Redo();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), after);
            if (!destroyDone) command->Undo();
            command.reset();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), destroyDone ? after : before);
        }
    }
}

TEST(DeleteItemCommands, PairDeleteLeavesOpenTimeOnBothSidesAndPublishesTwoMoves)
{
    PairedPlan p;
    EventLog log;
    auto* requirement = p.bar->GetRequirements().At(0);
    DeleteAssignmentExCommand<Task, Resource, Time> command(p.FirstSegment());
    command.Do();
    EXPECT_EQ(log.Take(), (Types<PlanMoveActivityEvent, PlanMoveVagtEvent>()));
    ASSERT_EQ(requirement->GetAssignments().Count(), 1u);
    EXPECT_EQ(requirement->GetPeriod(), Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)));
    // The duty keeps the other segment, with open time merged on either side of it.
    const auto& duty = p.duty->GetRequirements().At(0)->GetAssignments();
    ASSERT_EQ(duty.Count(), 3u);
    EXPECT_EQ(duty.begin()->second->To(), Date(2024, 6, 3, 13));
    EXPECT_EQ(p.duty->GetPeriod(), Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
    command.Undo();
    EXPECT_EQ(log.Take(), (Types<PlanMoveVagtEvent, PlanMoveActivityEvent>()));
}

TEST(DeleteItemCommands, RequirementUndoAppendsAtTheEndOfTheItemsList)
{
    PairedPlan p;
    auto* first = p.bar->GetRequirements().At(0);
    DeleteRequirementExCommand<Task, Resource, Time> command(first);
    EXPECT_EQ(command.GetChildren().Count(), 2u);
    command.Do();
    command.Undo();
    EXPECT_EQ(p.bar->GetRequirements().Back(), first);
}

TEST(DeleteItemCommands, ItemDeleteLeavesRowAndActivityAndQuietPublishesOnlyMoves)
{
    for (int quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        PairedPlan p;
        EventLog log;
        DeletePlanItemCommand<Task, Resource, Time> command(p.bar, quiet);
        EXPECT_EQ(command.GetChildren().Count(), 3u);
        command.Do();
        EXPECT_TRUE(p.year.taskRow->IsEmpty());
        EXPECT_TRUE(p.activity->PlanItemsRef().empty());
        EXPECT_EQ(p.bar->GetPreviousProjectActivity(), p.activity);
        EXPECT_EQ(log.Count<PlanMoveVagtEvent>(), 2);
        EXPECT_EQ(log.Count<PlanRemoveTaskEvent>(), quiet ? 0 : 1);
        EXPECT_EQ(p.duty->GetRequirements().At(0)->GetAssignments().Count(), 1u);
        EXPECT_EQ(p.year.resourceRow->IsDirty(), 1);
        command.Undo();
        EXPECT_EQ(p.bar->GetProjectActivity(), p.activity);
        EXPECT_EQ(p.activity->PlanItemsRef().size(), 1u);
    }
}

TEST(DeleteItemCommands, DutyWithoutSegmentsHasOnlyTheRemoval)
{
    YearPlan year;
    auto* duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
    DeletePlanItemCommand<Resource, Task, Time> command(duty, 0);
    EXPECT_EQ(command.GetChildren().Count(), 1u);
    command.Do();
    EXPECT_TRUE(year.resourceRow->IsEmpty());
}
