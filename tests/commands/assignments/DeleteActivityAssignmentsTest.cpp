#include "../../core/ModelFixture.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/assignments/CollectAssignedEmployees.h"
#include "commands/assignments/DeleteAssignmentCommand.h"
#include "commands/assignments/DeleteListOfAssignmentsCommand.h"
#include "commands/assignments/DeleteSelectedAssignmentsCommand.h"
#include "commands/assignments/NewDeleteListOfAssignmentsCommand.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
using ActivityItem = PlanItem<Task, Resource, Time>;
using DutyItem = PlanItem<Resource, Task, Time>;
using ActivityPiece = Assignment<Task, Resource, Time>;
using DutyPiece = Assignment<Resource, Task, Time>;
using ActivityDelete = DeleteAssignmentCommand<Task, Resource, Time>;
using DutyDelete = DeleteAssignmentCommand<Resource, Task, Time>;

Time June(int day, int hour)
{
    return Date(2024, 6, day, hour);
}

// One task row of a team of one competence, two employees, and a project whose activity "Walls"
// has a plan item from 8 to 16 on each of the given days of June.
struct ActivityPlan {
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(1);
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna", "AN", 0);
    std::unique_ptr<Person> bo = std::make_unique<Person>(6, "Bo", "BO", 0);
    ModelPlan<Time> plan{&window, window};
    Resource* annaRow = nullptr;
    Resource* boRow = nullptr;
    ProjectActivity<Time>* walls = nullptr;
    std::vector<ActivityItem*> items;

    explicit ActivityPlan(std::vector<int> days)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        annaRow = new Resource(&resources, 1, 1, anna.get(), window);
        boRow = new Resource(&resources, 2, 2, bo.get(), window);
        resources.Append(annaRow);
        resources.Append(boRow);
        plan.GetDutySchema().CreateRows();

        auto* project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
        walls = new ProjectActivity<Time>(project);
        project->AddActivity(walls);
        auto* row = plan.GetActivitySchema().Front();
        for (int day : days) {
            const Range<Time> period(June(day, 8), June(day, 16));
            auto* item = new ActivityItem(row, period, row->GetItem()->GetTypeEntries());
            static_cast<void>(row->Insert(period.From(), item).release());
            item->SetProjectActivity(walls);
            items.push_back(item);
        }
    }

    // A new duty of the employee pairs the hours of the day's item.
    DutyPiece* Staff(Resource* employee, int day, int from, int to)
    {
        auto* row = plan.GetDutySchema().FindRow(employee);
        const Range<Time> shift(June(day, 6), June(day, 18));
        auto* duty = new DutyItem(row, shift, employee->GetPerson()->GetRequirements());
        static_cast<void>(row->Insert(shift.From(), duty).release());
        ActivityItem* item = walls->PlanItemsRef().at(June(day, 8));
        Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
             Range<Time>(June(day, from), June(day, to)));
        return duty->GetRequirements().Front()->GetAssignments().Find(June(day, from));
    }

    std::string Dump() const { return plan_dump::Dump(plan); }

    // Every requirement of both sides as its pieces "from-to" with "*" for a paired one.
    std::vector<std::string> Pieces() const
    {
        std::vector<std::string> out;
        const auto add = [&out](const auto& schema) {
            for (const auto* row : schema)
                for (const auto& item : *row)
                    for (const auto* requirement : item.second->GetRequirements()) {
                        std::string line;
                        for (const auto& piece : requirement->GetAssignments())
                            line += std::to_string(piece.second->From().Day()) + "/" +
                                    std::to_string(piece.second->From().GetHour()) + "-" +
                                    std::to_string(piece.second->To().GetHour()) +
                                    (piece.second->GetPartner() ? "* " : " ");
                        out.push_back(line);
                    }
        };
        add(plan.GetActivitySchema());
        add(plan.GetDutySchema());
        return out;
    }
};

// "Remove all assignments" over a requirement holding open, paired and open time: the removals
// run open, paired, counterpart, open, each announcing its item, and Undo runs them backwards.
// Afterwards each requirement of both sides is one open piece over its period; Undo, Redo and
// Undo give back the very same pieces and links.
TEST(DeleteListOfAssignments, RemovesEveryPieceAndItsCounterpartAndUndoGivesBackTheSameObjects)
{
    ActivityPlan p({3});
    DutyPiece* counterpart = p.Staff(p.annaRow, 3, 10, 12);
    auto* requirement = p.items[0]->GetRequirements().Front();
    std::vector<void*> pieces;
    for (const auto& entry : requirement->GetAssignments())
        pieces.push_back(entry.second.get());
    ASSERT_EQ(pieces.size(), 3u);
    const std::string before = p.Dump();

    std::unique_ptr<Command> command(NewDeleteListOfAssignmentsCommand(p.walls));
    ASSERT_NE(command, nullptr);
    const auto& children =
        static_cast<DeleteListOfAssignmentsCommand<Task, Resource, Time>&>(*command).GetChildren();
    ASSERT_EQ(children.Count(), 4u);
    const std::vector<void*> removed{static_cast<ActivityDelete*>(children.At(0))->GetAssignment(),
                                     static_cast<ActivityDelete*>(children.At(1))->GetAssignment(),
                                     static_cast<DutyDelete*>(children.At(2))->GetAssignment(),
                                     static_cast<ActivityDelete*>(children.At(3))->GetAssignment()};
    EXPECT_EQ(removed, (std::vector<void*>{pieces[0], pieces[1], counterpart, pieces[2]}));
    EXPECT_EQ(command->IsUndoable(), 1);
    EXPECT_EQ(command->HasEffect(), 1);

    EventLog events;
    EXPECT_EQ(command->Do(), 1);
    EXPECT_EQ(
        events.Take(),
        (Types<PlanMoveActivityEvent, PlanMoveActivityEvent, PlanMoveVagtEvent, PlanMoveActivityEvent>()));
    EXPECT_EQ(p.Pieces(), (std::vector<std::string>{"3/8-16 ", "3/6-18 "}));
    const std::string after = p.Dump();

    command->Undo();
    EXPECT_EQ(
        events.Take(),
        (Types<PlanMoveActivityEvent, PlanMoveVagtEvent, PlanMoveActivityEvent, PlanMoveActivityEvent>()));
    EXPECT_EQ(p.Dump(), before);
    command->Redo();
    EXPECT_EQ(p.Dump(), after);
    command->Undo();
    EXPECT_EQ(p.Dump(), before);
    EXPECT_EQ(counterpart->GetPartner(), pieces[1]);
}

// Several items and both employees: every requirement on both sides ends as one open piece; the
// command is dropped once in each state, so that what each state owns is freed exactly once.
TEST(DeleteListOfAssignments, LeavesOneOpenPiecePerRequirementOnBothSides)
{
    for (bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "dropped undone" : "dropped done");
        ActivityPlan p({3, 4, 5});
        p.Staff(p.annaRow, 3, 8, 10);
        p.Staff(p.boRow, 3, 12, 16);
        p.Staff(p.annaRow, 4, 10, 12);
        p.Staff(p.boRow, 5, 8, 16);
        const std::string before = p.Dump();
        std::unique_ptr<Command> command(NewDeleteListOfAssignmentsCommand(p.walls));
        command->Do();
        EXPECT_EQ(p.Pieces(), (std::vector<std::string>{"3/8-16 ", "4/8-16 ", "5/8-16 ", "3/6-18 ", "4/6-18 ",
                                                        "3/6-18 ", "5/6-18 "}));
        if (undone) {
            command->Undo();
            EXPECT_EQ(p.Dump(), before);
        }
    }
}

// Without paired time the command still runs: each open piece gives way to a new one over the
// same hours. Without plan items there is no command at all.
TEST(DeleteListOfAssignments, OpenTimeIsRenewedAndAnActivityWithoutItemsGetsNoCommand)
{
    ActivityPlan p({3, 4});
    const std::vector<std::string> pieces = p.Pieces();
    const void* old = p.items[0]->GetRequirements().Front()->GetAssignments().begin()->second.get();
    std::unique_ptr<Command> command(NewDeleteListOfAssignmentsCommand(p.walls));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Do(), 1);
    EXPECT_EQ(p.Pieces(), pieces);
    EXPECT_NE(p.items[0]->GetRequirements().Front()->GetAssignments().begin()->second.get(), old);

    ActivityPlan empty({});
    EXPECT_EQ(NewDeleteListOfAssignmentsCommand(empty.walls), nullptr);
}

// An employee working on three days of a five-day activity, and another on two of them: the
// first is listed once, before the second whom the items meet later; taking the first off frees
// the three pairs only, and Undo brings them back as they were.
TEST(DeleteSelectedAssignments, TakesOnlyTheChosenEmployeesPiecesOff)
{
    ActivityPlan p({3, 4, 5, 6, 7});
    p.Staff(p.annaRow, 3, 10, 12);
    p.Staff(p.boRow, 4, 8, 9);
    p.Staff(p.annaRow, 5, 9, 10);
    p.Staff(p.boRow, 5, 12, 13);
    p.Staff(p.annaRow, 7, 14, 16);

    std::vector<Resource*> employees;
    CollectAssignedEmployees(p.walls, employees);
    EXPECT_EQ(employees, (std::vector<Resource*>{p.annaRow, p.boRow}));

    const std::string before = p.Dump();
    DeleteSelectedAssignmentsCommand command(p.walls, p.annaRow);
    EXPECT_EQ(command.GetChildren().Count(), 6u);
    EXPECT_EQ(command.IsUndoable(), 1);
    EXPECT_EQ(command.HasEffect(), 1);
    EXPECT_EQ(command.Do(), 1);
    EXPECT_EQ(p.Pieces(), (std::vector<std::string>{"3/8-16 ", "4/8-9* 4/9-16 ", "5/8-12 5/12-13* 5/13-16 ",
                                                    "6/8-16 ", "7/8-16 ", "3/6-18 ", "5/6-18 ", "7/6-18 ",
                                                    "4/6-8 4/8-9* 4/9-18 ", "5/6-12 5/12-13* 5/13-18 "}));
    command.Undo();
    EXPECT_EQ(p.Dump(), before);
    command.Redo();
    employees.clear();
    CollectAssignedEmployees(p.walls, employees);
    EXPECT_EQ(employees, (std::vector<Resource*>{p.boRow}));
}
} // namespace
