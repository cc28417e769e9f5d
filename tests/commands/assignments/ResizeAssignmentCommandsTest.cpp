#include "../../core/ModelFixture.h"
#include "../../core/PieceDump.h"
#include "../EventLog.h"
#include "../PairedDay.h"
#include "../StatusTexts.h"

#include "commands/assignments/ResizeAssignmentCommand.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/plan-items/ResizeOverTimeCommand.h"
#include "core/plan/PlanSchemaRow.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Period;
using model_fixture::Pieces;
using Lines = std::vector<std::string>;

Time At(int hour, int minute = 0, int day = 4)
{
    return Date(2024, 3, day).Plus(TimeSpan(0, hour, minute, 0));
}

template <class Row, class Other> std::string PeriodOf(const PlanItem<Row, Other, Time>& item)
{
    return model_fixture::Clock(item.GetPeriod().From()) + "-" + model_fixture::Clock(item.GetPeriod().To());
}

} // namespace

// Both sides change as one step, the requirements keep their periods, and Undo and Redo put back
// the very piece objects with their links.
TEST(ResizeAssignmentCommandsTest, APairIsResizedOnBothSidesAsOneUndoStep)
{
    struct Case {
        int start, end;
        Lines after;
    };
    const std::vector<Case> cases = {
        {0, 30, {"4 08:00-4 10:00", "4 10:00-4 12:30*", "4 12:30-4 16:00"}},
        {0, -30, {"4 08:00-4 10:00", "4 10:00-4 11:30*", "4 11:30-4 16:00"}},
        {-120, 0, {"4 08:00-4 12:00*", "4 12:00-4 16:00"}},
        {45, 240, {"4 08:00-4 10:45", "4 10:45-4 16:00*"}},
    };
    for (const Case& c : cases) {
        PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(10), At(12)));
        const Lines before = Pieces(*day.Own());
        const auto ownObjects = Objects(*day.Own());
        const auto otherObjects = Objects(*day.Other());
        EventLog events;
        ResizeAssignmentCommand<Task, Resource, Time> resize(day.piece, c.start, c.end);
        EXPECT_EQ(1, resize.Do());
        EXPECT_EQ((Types<PlanMoveActivityEvent, PlanMoveVagtEvent>()), events.Take());
        EXPECT_EQ(c.after, Pieces(*day.Own())) << c.start << " " << c.end;
        EXPECT_EQ(c.after, Pieces(*day.Other()));
        EXPECT_EQ("4 08:00-4 16:00", PeriodOf(*day.activity));
        EXPECT_EQ("4 08:00-4 16:00", PeriodOf(*day.duty));

        resize.Undo();
        EXPECT_EQ((Types<PlanMoveVagtEvent, PlanMoveActivityEvent>()), events.Take());
        EXPECT_EQ(before, Pieces(*day.Own()));
        EXPECT_EQ(before, Pieces(*day.Other()));
        EXPECT_EQ(ownObjects, Objects(*day.Own()));
        EXPECT_EQ(otherObjects, Objects(*day.Other()));
        EXPECT_EQ(day.piece, day.piece->GetPartner()->GetPartner());

        resize.Redo();
        EXPECT_EQ(c.after, Pieces(*day.Own()));
        EXPECT_EQ(c.after, Pieces(*day.Other()));
        resize.Undo();
        EXPECT_EQ(ownObjects, Objects(*day.Own()));
        EXPECT_EQ(otherObjects, Objects(*day.Other()));
        EXPECT_EQ(1, resize.IsUndoable());
        EXPECT_EQ(1, resize.HasEffect());
    }
}

// The dirty flags set by the resize go back with Undo.
TEST(ResizeAssignmentCommandsTest, UndoRestoresTheDirtyFlagsOfBothSides)
{
    PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(10), At(12)));
    auto& activities = day.year.plan.GetActivitySchema();
    auto& duties = day.year.plan.GetDutySchema();
    ResizeAssignmentCommand<Task, Resource, Time> resize(day.piece, 0, 30);
    resize.Do();
    EXPECT_EQ(1, activities.IsDirty());
    EXPECT_EQ(1, duties.IsDirty());
    resize.Undo();
    EXPECT_EQ(0, activities.IsDirty());
    EXPECT_EQ(0, duties.IsDirty());
    resize.Redo();
    EXPECT_EQ(1, activities.IsDirty());
    EXPECT_EQ(1, duties.IsDirty());
}

// Overtime 08:00-18:00: the duty, the piece it serves where the piece is too short (widened to
// the union of both periods), and the pair of assigned pieces all reach 18:00; one Undo puts every
// object back.
TEST(ResizeAssignmentCommandsTest, OvertimeWidensTheDutyThePieceItServesAndTheAssignedPair)
{
    struct Case {
        Range<Time> activity, paired;
        std::string pieceAfter;
        Lines activityPieces;
    };
    const std::vector<Case> cases = {
        {Period(At(8), At(16)), Period(At(8), At(16)), "4 08:00-4 18:00", {"4 08:00-4 18:00*"}},
        {Period(At(7), At(19)),
         Period(At(8), At(16)),
         "4 07:00-4 19:00",
         {"4 07:00-4 08:00", "4 08:00-4 18:00*", "4 18:00-4 19:00"}},
        {Period(At(7), At(12)),
         Period(At(8), At(12)),
         "4 07:00-4 18:00",
         {"4 07:00-4 08:00", "4 08:00-4 18:00*"}},
    };
    for (const Case& c : cases) {
        PairedDay day(c.activity, Period(At(8), At(16)), c.paired);
        const Lines activityBefore = Pieces(*day.Own());
        const Lines dutyBefore = Pieces(*day.Other());
        const auto ownObjects = Objects(*day.Own());
        const auto otherObjects = Objects(*day.Other());
        const Range<Time> overtime = Period(At(8), At(18));
        ASSERT_EQ("", ResizeOverTimeCommand::Refusal(day.duty, overtime, 15));

        ResizeOverTimeCommand command(day.duty, overtime);
        EXPECT_EQ(1, command.Do());
        EXPECT_EQ("4 08:00-4 18:00", PeriodOf(*day.duty));
        EXPECT_EQ(Lines{"4 08:00-4 18:00*"}, Pieces(*day.Other()));
        EXPECT_EQ(c.pieceAfter, PeriodOf(*day.activity));
        EXPECT_EQ(c.activityPieces, Pieces(*day.Own()));
        EXPECT_EQ(day.duty, day.year.resourceRow->Find(At(8)));

        command.Undo();
        EXPECT_EQ("4 08:00-4 16:00", PeriodOf(*day.duty));
        EXPECT_EQ(activityBefore, Pieces(*day.Own()));
        EXPECT_EQ(dutyBefore, Pieces(*day.Other()));
        EXPECT_EQ(ownObjects, Objects(*day.Own()));
        EXPECT_EQ(otherObjects, Objects(*day.Other()));
        EXPECT_EQ(day.piece, day.piece->GetPartner()->GetPartner());

        command.Redo();
        EXPECT_EQ(Lines{"4 08:00-4 18:00*"}, Pieces(*day.Other()));
        EXPECT_EQ(c.activityPieces, Pieces(*day.Own()));
    }
}

// Hours that are too short, that would shorten the duty, or that run into a neighbour of the duty
// or of the piece it serves are refused with a message, naming the employee and the day.
TEST(ResizeAssignmentCommandsTest, OvertimeThatCannotBeGivenIsRefused)
{
    const std::string tooShort = "The overtime must end at least one time slice after it starts.";
    const std::string shorter =
        "Overtime can only lengthen a duty: the duty of Anna on 04-03-2024 lies outside the hours given.";
    const std::string blocked =
        "The overtime of Anna on 04-03-2024 would run into other duties, activities or assigned time.";
    enum Neighbour { None, Duty, Activity };
    struct Case {
        Range<Time> hours;
        Neighbour neighbour;
        std::string message;
    };
    const std::vector<Case> cases = {
        {Period(At(8), At(8, 10)), None, tooShort}, {Period(At(18), At(8)), None, tooShort},
        {Period(At(9), At(18)), None, shorter},     {Period(At(8), At(15)), None, shorter},
        {Period(At(8), At(18)), Duty, blocked},     {Period(At(8), At(18)), Activity, blocked},
        {Period(At(8), At(17)), Duty, ""},          {Period(At(8), At(17)), Activity, ""},
    };
    for (const Case& c : cases) {
        PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(8), At(16)));
        if (c.neighbour == Duty) day.year.AddDuty(Period(At(17), At(20)));
        if (c.neighbour == Activity) day.year.AddActivity(Period(At(17), At(20)));
        EXPECT_EQ(c.message, ResizeOverTimeCommand::Refusal(day.duty, c.hours, 15))
            << model_fixture::Clock(c.hours.From()) << " " << c.neighbour;
    }
}

// The piece a duty serves may hold someone else's assigned time right after the served pair; the
// overtime cannot grow the pair over it, although both rows have room.
TEST(ResizeAssignmentCommandsTest, OvertimeDoesNotCoverAnotherPairsTime)
{
    PairedDay day(Period(At(8), At(20)), Period(At(8), At(16)), Period(At(8), At(16)));
    EXPECT_EQ("", ResizeOverTimeCommand::Refusal(day.duty, Period(At(8), At(18)), 15));
    auto* elsewhere = day.year.AddDuty(Period(At(8, 0, 5), At(20, 0, 5)));
    model_fixture::Pair(*day.Own(), *elsewhere->GetRequirements().Front(), Period(At(17), At(20)));
    EXPECT_NE("", ResizeOverTimeCommand::Refusal(day.duty, Period(At(8), At(18)), 15));
    EXPECT_EQ("", ResizeOverTimeCommand::Refusal(day.duty, Period(At(8), At(17)), 15));
}

namespace
{
// A task row of a team of two competences and the given employees, over 2024, with pieces and
// duties added as a test needs them.
struct StaffedRow {
    explicit StaffedRow(std::vector<const char*> names)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int n = static_cast<int>(i);
            people.push_back(std::make_unique<Person>(5 + n, names[i], names[i], 0));
            resources.Append(new Resource(&resources, n + 1, n + 1, people.back().get(), window));
        }
        plan.GetDutySchema().CreateRows();
    }
    PlanItem<Task, Resource, Time>* Piece(const Range<Time>& period)
    {
        auto* row = plan.GetActivitySchema().Front();
        auto* piece = new PlanItem<Task, Resource, Time>(row, period, row->GetItem()->GetTypeEntries());
        (void)row->Insert(period.From(), piece);
        return piece;
    }
    // A duty of the employee over the period, paired with the piece's requirement over all of it.
    PlanItem<Resource, Task, Time>* Duty(std::size_t employee, const Range<Time>& period,
                                         PlanItem<Task, Resource, Time>* piece, std::size_t requirement = 0)
    {
        auto* row = plan.GetDutySchema().At(employee);
        auto* duty = new PlanItem<Resource, Task, Time>(row, period, people[employee]->GetRequirements());
        (void)row->Insert(period.From(), duty);
        auto q = piece->GetRequirements().begin();
        std::advance(q, requirement);
        model_fixture::Pair(**q, *duty->GetRequirements().Front(), period);
        return duty;
    }

    const Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    const std::unique_ptr<TaskType> team = model_fixture::WorkTeam(2);
    std::vector<std::unique_ptr<Person>> people;
    model_fixture::ModelPlan<Time> plan{&window, window};
};

// The hours of every item of the plan's rows, row by row, each row in start order.
Lines RowPeriods(model_fixture::ModelPlan<Time>& plan)
{
    Lines rows;
    auto add = [&rows](const auto& row) {
        std::string line;
        for (const auto& entry : row) {
            const Range<Time> period = entry.second->GetPeriod();
            line += (line.empty() ? "" : " ") + std::to_string(period.From().GetHour()) + "-" +
                    std::to_string(period.To().GetHour());
        }
        rows.push_back(line);
    };
    for (std::size_t i = 0; i < plan.GetActivitySchema().Count(); ++i)
        add(*plan.GetActivitySchema().At(i));
    for (std::size_t i = 0; i < plan.GetDutySchema().Count(); ++i)
        add(*plan.GetDutySchema().At(i));
    return rows;
}

} // namespace

// Two employees staff one piece 08:00-16:00 and get different overtime in one step, 08:00-18:00
// and 08:00-17:00: the piece keeps the larger widening, so the first pair does not end outside it.
TEST(ResizeAssignmentCommandsTest, OvertimeOfTwoEmployeesOnOnePieceWidensItToBoth)
{
    StaffedRow staff({"Anna", "Bo"});
    const Range<Time> day = Period(At(8), At(16));
    auto* piece = staff.Piece(day);
    std::vector<PlanItem<Resource, Task, Time>*> duties{staff.Duty(0, day, piece, 0),
                                                        staff.Duty(1, day, piece, 1)};

    CompositeCommand both(PlanKeyOf(&staff.plan));
    both.Add(new ResizeOverTimeCommand(duties[0], Period(At(8), At(18))));
    both.Add(new ResizeOverTimeCommand(duties[1], Period(At(8), At(17))));
    both.Do();
    EXPECT_EQ("4 08:00-4 18:00", PeriodOf(*piece));
    EXPECT_EQ(Lines{"4 08:00-4 18:00*"}, Pieces(*piece->GetRequirements().Front()));
    EXPECT_EQ((Lines{"4 08:00-4 17:00*", "4 17:00-4 18:00"}),
              Pieces(**std::next(piece->GetRequirements().begin())));
    both.Undo();
    EXPECT_EQ("4 08:00-4 16:00", PeriodOf(*piece));
    both.Redo();
    EXPECT_EQ("4 08:00-4 18:00", PeriodOf(*piece));
}

// Two pieces on one task row, 00:00-04:00 and 08:00-16:00, each staffed by a duty over its hours.
// Each overtime fits the plan on its own, 05:00-17:00 for the later duty and 00:00-06:00 for the
// earlier one, but after the first the second would lay its piece over the other: it refuses,
// changes nothing and says why; a step that refuses as a whole leaves the plan as it was. The
// duties on one employee's row or on two.
TEST(ResizeAssignmentCommandsTest, OvertimeThatRunsIntoThePieceAnEarlierOneWidenedIsRefused)
{
    struct Case {
        std::size_t secondRow;
        CompositeCommand::Refusal refusal;
        int answer;
        Lines before, after; // the task row, then Anna's and Bo's rows
    };
    const Lines oneRow{"0-4 8-16", "0-4 8-16", ""};
    const Lines twoRows{"0-4 8-16", "0-4", "8-16"};
    const std::vector<Case> cases = {
        {0, CompositeCommand::Refusal::EachChild, 1, oneRow, {"0-4 5-17", "0-4 5-17", ""}},
        {1, CompositeCommand::Refusal::EachChild, 1, twoRows, {"0-4 5-17", "0-4", "5-17"}},
        {0, CompositeCommand::Refusal::Whole, 0, oneRow, oneRow},
        {1, CompositeCommand::Refusal::Whole, 0, twoRows, twoRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.secondRow << " whole "
                                        << (c.refusal == CompositeCommand::Refusal::Whole));
        StaffedRow staff({"Anna", "Bo"});
        auto* early = staff.Piece(Period(At(0), At(4)));
        auto* late = staff.Piece(Period(At(8), At(16)));
        auto* first = staff.Duty(0, early->GetPeriod(), early);
        auto* second = staff.Duty(c.secondRow, late->GetPeriod(), late);
        ASSERT_EQ(c.before, RowPeriods(staff.plan));
        const Range<Time> lateHours = Period(At(5), At(17));
        const Range<Time> earlyHours = Period(At(0), At(6));
        ASSERT_EQ("", ResizeOverTimeCommand::Refusal(second, lateHours, 15));
        ASSERT_EQ("", ResizeOverTimeCommand::Refusal(first, earlyHours, 15));

        StatusTexts status;
        CompositeCommand step(PlanKeyOf(&staff.plan), c.refusal);
        auto* refused = new ResizeOverTimeCommand(first, earlyHours);
        step.Add(new ResizeOverTimeCommand(second, lateHours));
        step.Add(refused);
        EXPECT_EQ(c.answer, step.Do());
        EXPECT_EQ(c.after, RowPeriods(staff.plan));
        EXPECT_EQ((Lines{"4 00:00-4 04:00*"}), Pieces(*early->GetRequirements().Front()));
        const std::string why =
            "The overtime of Anna on 04-03-2024 would run into other duties, activities or assigned time.";
        EXPECT_EQ(why, refused->GetRefusal());
        EXPECT_EQ(std::vector<std::string>{why}, status.texts);
        if (c.answer) {
            step.Undo();
            EXPECT_EQ(c.before, RowPeriods(staff.plan));
            step.Redo();
            EXPECT_EQ(c.after, RowPeriods(staff.plan));
        }
    }
}
