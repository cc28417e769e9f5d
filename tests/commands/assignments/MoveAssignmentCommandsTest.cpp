#include "../../core/ModelFixture.h"
#include "../../core/PieceDump.h"
#include "../EventLog.h"
#include "../PairedDay.h"

#include "commands/assignments/MoveAssignmentExCommand.h"
#include "commands/assignments/MoveAssignmentTandemCommand.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/MovePlanItemCommand.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/plan-items/ResizePlanItemExCommand.h"
#include "commands/plan-items/TemplateMoveActivityEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Period;
using model_fixture::Pieces;
using model_fixture::YearPlan;

Time At(int hour, int minute = 0)
{
    return Date(2024, 3, 4).Plus(TimeSpan(0, hour, minute, 0));
}

// A week's project template with one task whose row holds an open item on day 1, 08:00-16:00.
struct TemplateDay {
    TemplateDay()
    {
        auto& tasks = week.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        week.GetActivitySchema().CreateRows();
        row = week.GetActivitySchema().Front();
        item = new PlanItem<Task, Resource, TimeSpan>(row, period, row->GetItem()->GetTypeEntries());
        (void)row->Insert(period.From(), item);
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    model_fixture::ModelPlan<TimeSpan> week{&window, Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0))};
    const Range<TimeSpan> period{TimeSpan(1, 8, 0, 0), TimeSpan(1, 16, 0, 0)};
    PlanSchemaRow<Task, Resource, TimeSpan>* row = nullptr;
    PlanItem<Task, Resource, TimeSpan>* item = nullptr;
};
} // namespace

// The piece moves inside its requirement, which keeps its period; undo puts back the very pieces
// as they were, redo the state after the move. Late in the day the move carries into the next day.
TEST(MoveAssignmentCommandsTest, APieceMovesInsideItsRequirementAndUndoPutsTheSamePiecesBack)
{
    struct Case {
        int from, to, minutes;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {10, 12, 30, {"4 08:00-4 10:30", "4 10:30-4 12:30*", "4 12:30-4 16:00"}},
        {10, 12, -120, {"4 08:00-4 10:00*", "4 10:00-4 16:00"}},
    };
    for (const Case& c : cases) {
        PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(c.from), At(c.to)));
        const auto before = Pieces(*day.Own());
        const auto objects = Objects(*day.Own());
        EventLog events;
        MoveAssignmentExCommand<Task, Resource, Time> move(day.piece, c.minutes);
        EXPECT_EQ(1, move.Do());
        EXPECT_EQ(c.after, Pieces(*day.Own())) << c.minutes;
        EXPECT_EQ(before, Pieces(*day.Other())) << "the other side waits";
        move.Undo();
        EXPECT_EQ(before, Pieces(*day.Own()));
        EXPECT_EQ(objects, Objects(*day.Own()));
        EXPECT_EQ(day.piece->GetPartner()->GetPartner(), day.piece);
        move.Redo();
        EXPECT_EQ(c.after, Pieces(*day.Own()));
        EXPECT_EQ(3, events.Count<PlanMoveActivityEvent>());
        EXPECT_EQ(0, move.IsUndoable() + move.HasEffect()) << "only a part of a move";
    }

    PairedDay late(Period(At(20), At(28)), Period(At(20), At(28)), Period(At(22), At(23, 30)));
    MoveAssignmentExCommand<Task, Resource, Time> move(late.piece, 60);
    move.Do();
    EXPECT_EQ(std::vector<std::string>({"4 20:00-4 23:00", "4 23:00-5 00:30*", "5 00:30-5 04:00"}),
              Pieces(*late.Own()));
}

// A pushed pair moves its own side first and puts the counterpart back first.
TEST(MoveAssignmentCommandsTest, ATandemMoveUndoesTheCounterpartFirst)
{
    PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(10), At(12)));
    EventLog events;
    MoveAssignmentTandemCommand<Task, Resource, Time> tandem(day.piece, day.piece->GetPartner(), 60);
    EXPECT_EQ(1, tandem.Do());
    EXPECT_EQ((Types<PlanMoveActivityEvent, PlanMoveVagtEvent>()), events.Take());
    EXPECT_EQ(Pieces(*day.Own()),
              std::vector<std::string>({"4 08:00-4 11:00", "4 11:00-4 13:00*", "4 13:00-4 16:00"}));
    EXPECT_EQ(Pieces(*day.Other()), Pieces(*day.Own()));
    tandem.Undo();
    EXPECT_EQ((Types<PlanMoveVagtEvent, PlanMoveActivityEvent>()), events.Take());
    tandem.Redo();
    EXPECT_EQ((Types<PlanMoveActivityEvent, PlanMoveVagtEvent>()), events.Take());
    EXPECT_EQ(1, tandem.IsUndoable());
    EXPECT_EQ(0, tandem.HasEffect());
}

// The item shifts and is filed under its new start; its assigned piece keeps its time and the open
// time is rebuilt around it. Undo restores the pieces, the key and the flags.
TEST(MoveAssignmentCommandsTest, APlanItemMovesWholeAroundItsAssignedPiece)
{
    PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(12), At(13)));
    auto* row = day.activity->GetRow();
    const auto before = Pieces(*day.Own());
    const auto objects = Objects(*day.Own());
    day.activity->SetFlag(0);
    day.year.plan.SetFlag(0);
    EventLog events;
    {
        MovePlanItemCommand<Task, Resource, Time> move(day.activity, 60);
        EXPECT_EQ(1, move.Do());
        EXPECT_EQ(std::vector<std::string>({"4 09:00-4 12:00", "4 12:00-4 13:00*", "4 13:00-4 17:00"}),
                  Pieces(*day.Own()));
        EXPECT_EQ(day.activity, row->Find(At(9)));
        EXPECT_EQ(nullptr, row->Find(At(8)));
        EXPECT_EQ(1, day.year.plan.IsDirty() * day.activity->IsDirty());
        move.Undo();
        EXPECT_EQ(before, Pieces(*day.Own()));
        EXPECT_EQ(objects, Objects(*day.Own()));
        EXPECT_EQ(day.activity, row->Find(At(8)));
        EXPECT_EQ(0, day.year.plan.IsDirty() + day.activity->IsDirty());
        move.Redo();
        EXPECT_EQ(day.activity, row->Find(At(9)));
        EXPECT_EQ(1, move.IsUndoable() * move.HasEffect());
    }
    EXPECT_EQ(3, events.Count<PlanMoveActivityEvent>());
}

// The item of a project activity stays filed in the activity under its start as well.
TEST(MoveAssignmentCommandsTest, AnActivitysItemIsFiledUnderItsNewStartInTheActivityToo)
{
    YearPlan year;
    auto* project = new Project<Time>(&year.plan, &year.plan.projects);
    year.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
    project->AddActivity(activity);
    auto* item = year.AddActivity(Period(At(8), At(16)));
    item->SetProjectActivity(activity);
    MovePlanItemCommand<Task, Resource, Time> move(item, -90);
    move.Do();
    ASSERT_EQ(1u, activity->PlanItemsRef().size());
    EXPECT_EQ(At(6, 30), activity->PlanItemsRef().begin()->first);
    move.Undo();
    EXPECT_EQ(At(8), activity->PlanItemsRef().begin()->first);
}

// An item that travels past its assigned piece, here beyond its own end, pushes the pair along first, in one
// step, so the piece stays inside the item on both Do and Undo.
TEST(MoveAssignmentCommandsTest, PushedPairsMoveInTheSameStepAsTheirItem)
{
    PairedDay day(Period(At(8), At(12)), Period(At(8), At(20)), Period(At(8), At(9)));
    const auto before = Pieces(*day.Own());
    CompositeCommand move(PlanKeyOf(&day.year.plan));
    move.Add(new MoveAssignmentTandemCommand<Task, Resource, Time>(day.piece, day.piece->GetPartner(), 240));
    move.Add(new MovePlanItemCommand<Task, Resource, Time>(day.activity, 240));
    EXPECT_EQ(2, move.Do());
    EXPECT_EQ(std::vector<std::string>({"4 12:00-4 13:00*", "4 13:00-4 16:00"}), Pieces(*day.Own()));
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 12:00", "4 12:00-4 13:00*", "4 13:00-4 20:00"}),
              Pieces(*day.Other()));
    EXPECT_EQ(day.activity, day.activity->GetRow()->Find(At(12)));
    move.Undo();
    EXPECT_EQ(before, Pieces(*day.Own()));
    EXPECT_EQ(day.activity, day.activity->GetRow()->Find(At(8)));
}

// A template item is a span from the template's start: a move to the left lowers it.
TEST(MoveAssignmentCommandsTest, ATemplateItemMovesByItsOffsetFromTheTemplatesStart)
{
    TemplateDay day;
    auto* row = day.row;
    auto* item = day.item;
    const Range<TimeSpan> period = day.period;
    MovePlanItemCommand<Task, Resource, TimeSpan> move(item, -150);
    move.Do();
    EXPECT_EQ(Range<TimeSpan>(TimeSpan(1, 5, 30, 0), TimeSpan(1, 13, 30, 0)), item->GetPeriod());
    EXPECT_EQ(item, row->Find(TimeSpan(1, 5, 30, 0)));
    move.Undo();
    EXPECT_EQ(period, item->GetPeriod());
}

// A resized duty gets its open time rebuilt up to the new end, here past midnight into the next
// day, around its assigned piece; the recorded command is one step over a child that is never
// recorded alone, and each step publishes one move event.
TEST(MoveAssignmentCommandsTest, AResizedItemRefillsItsOpenTimeToItsNewPeriod)
{
    PairedDay day(Period(At(8), At(16)), Period(At(8), At(20)), Period(At(8), At(9)));
    const auto before = Pieces(*day.Other());
    const auto pieces = Objects(*day.Other());
    ResizePlanItemExCommand<Resource, Task, Time> resize(day.duty, Period(At(8), At(26)));
    EXPECT_EQ(1, resize.IsUndoable());
    EXPECT_EQ(1, resize.HasEffect());
    EXPECT_EQ(0, resize.GetChild().IsUndoable()) << "run only inside its container";
    EventLog events;
    EXPECT_EQ(1, resize.Do());
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 09:00*", "4 09:00-5 02:00"}), Pieces(*day.Other()));
    resize.Undo();
    EXPECT_EQ(before, Pieces(*day.Other()));
    EXPECT_EQ(pieces, Objects(*day.Other())) << "the very pieces";
    resize.Redo();
    EXPECT_EQ(std::vector<std::string>({"4 08:00-4 09:00*", "4 09:00-5 02:00"}), Pieces(*day.Other()));
    EXPECT_EQ(3, events.Count<PlanMoveVagtEvent>());
    EXPECT_EQ(3u, events.Take().size());
}

// A resize to no time at all, or to an end before the start, is refused before anything changes,
// on either side.
TEST(MoveAssignmentCommandsTest, AResizeToAnEmptyPeriodIsRefused)
{
    for (const auto& [name, period] :
         {std::pair{"empty", Period(At(8), At(8))}, std::pair{"inverted", Period(At(12), At(8))}}) {
        SCOPED_TRACE(name);
        PairedDay day(Period(At(8), At(16)), Period(At(8), At(20)), Period(At(8), At(9)));
        const auto own = Pieces(*day.Own());
        const auto other = Pieces(*day.Other());
        EventLog events;
        ResizePlanItemExCommand<Task, Resource, Time> activity(day.activity, period);
        EXPECT_EQ(0, activity.Do());
        ResizePlanItemExCommand<Resource, Task, Time> duty(day.duty, period);
        EXPECT_EQ(0, duty.Do());
        EXPECT_EQ(own, Pieces(*day.Own()));
        EXPECT_EQ(other, Pieces(*day.Other()));
        EXPECT_EQ(day.activity, day.activity->GetRow()->Find(At(8)));
        EXPECT_EQ(0u, events.Take().size());
    }
}

// A move or a resize whose period would run into another item of the row is refused before
// anything changes, although its start is free; touching the neighbour is allowed. A redo that
// meets a neighbour laid since the undo answers it the same way.
TEST(MoveAssignmentCommandsTest, AMoveOrResizeOverANeighbourOnItsRowIsRefused)
{
    struct Case {
        const char* name;
        int move;           // minutes, or 0 for the resize
        Range<Time> resize; // the new period
        int answer;
    };
    const std::vector<Case> cases = {
        {"move into", 120, {}, 0},
        {"move to touch", 60, {}, 1},
        {"move over", 600, {}, 0},
        {"resize into", 0, Period(At(8), At(18)), 0},
        {"resize to touch", 0, Period(At(8), At(17)), 1},
        {"resize back into", 0, Period(At(6), At(16)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairedDay day(Period(At(8), At(16)), Period(At(8), At(16)), Period(At(8), At(9)));
        day.year.AddActivity(Period(At(17), At(20)));
        day.year.AddActivity(Period(At(4), At(7)));
        const auto own = Pieces(*day.Own());
        std::unique_ptr<Command> command;
        if (c.move)
            command = std::make_unique<MovePlanItemCommand<Task, Resource, Time>>(day.activity, c.move);
        else
            command = std::make_unique<ResizePlanItemExCommand<Task, Resource, Time>>(day.activity, c.resize);
        EventLog events;
        EXPECT_EQ(c.answer, command->Do());
        if (!c.answer) {
            EXPECT_EQ(own, Pieces(*day.Own()));
            EXPECT_EQ(Period(At(8), At(16)), day.activity->GetPeriod());
            EXPECT_EQ(day.activity, day.year.taskRow->Find(At(8)));
            EXPECT_EQ(0u, events.Take().size());
            continue;
        }
        command->Undo();
        // Laid outside the history where the item was going, so that the redo finds it taken.
        day.year.AddActivity(Period(At(16, 30), At(16, 45)));
        EXPECT_EQ(0, command->Reapply());
        EXPECT_EQ(Period(At(8), At(16)), day.activity->GetPeriod());
        EXPECT_EQ(own, Pieces(*day.Own()));
    }
}

// A template item's start moved earlier files it under the lower offset.
TEST(MoveAssignmentCommandsTest, ATemplateItemResizedEarlierIsFiledUnderItsNewStart)
{
    TemplateDay day;
    auto* row = day.row;
    auto* item = day.item;
    const Range<TimeSpan> period = day.period;
    EventLog events;
    ResizePlanItemExCommand<Task, Resource, TimeSpan> resize(
        item, Range<TimeSpan>(TimeSpan(0, 23, 0, 0), period.To()));
    resize.Do();
    EXPECT_EQ(item, row->Find(TimeSpan(0, 23, 0, 0)));
    EXPECT_EQ(nullptr, row->Find(period.From()));
    resize.Undo();
    EXPECT_EQ(item, row->Find(period.From()));
    EXPECT_EQ(period, item->GetPeriod());
    EXPECT_EQ(2, events.Count<TemplateMoveActivityEvent>());
}
