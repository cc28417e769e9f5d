/*
 * Checks how duty templates become duties of a plan, from the date arithmetic up to the undoable
 * command. Free helpers build templates in memory, row by row, without a database. The first tests
 * cover the mapping of a date to a day of the template's cycle and the choice among several
 * templates. TwoWeekTemplate then runs GenerateCommand through DoCommand and looks at the rows,
 * the events, the modified flag and the undo history. ProfileWorld does the same for a one-week
 * template derived from a person's work hours.
 */
#include "../commands/EventLog.h"
#include "../commands/PlanDump.h"
#include "AllocationFixture.h"
#include "allocation/GenerateCommand.h"
#include "allocation/GenerateDuties.h"
#include "allocation/MakeWorkWeekTemplate.h"
#include "commands/composite/PlanChangedEvent.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/DutyTemplatePlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace
{
using namespace allocation_fixture;
using TemplateRow = PlanSchemaRow<Resource, Task, TimeSpan>;
using TemplateDuty = PlanItem<Resource, Task, TimeSpan>;

// The templates made here share one id, so the tests tell them apart by pointer.
std::unique_ptr<DutyTemplatePlan> Template(const Range<Time>& validity, int weeks)
{
    DutyTemplateID record;
    record.id = 7;
    record.weeks = weeks;
    record.period = validity;
    return std::make_unique<DutyTemplatePlan>(record);
}

// A row of the template for the person.
TemplateRow* AddTemplateRow(DutyTemplatePlan& dutyTemplate, Person* person)
{
    auto& schema = dutyTemplate.GetDutySchema();
    auto* resource =
        new Resource(&schema.GetStructure(), person->GetId(), 1, person, dutyTemplate.GetRecord().period);
    schema.GetStructure().Append(resource);
    auto* row = new TemplateRow(&schema, resource);
    schema.Append(row);
    return row;
}

// Hours past 24 run into the next day: day 3 from 22 to 30 is Thursday 22:00 to Friday 06:00 when
// day 0 is a Monday.
void AddTemplateDuty(TemplateRow* row, int dayIndex, int fromHour, int toHour, int dutyTypeId = 0)
{
    const Range<TimeSpan> period(TimeSpan(dayIndex, fromHour, 0, 0), TimeSpan(dayIndex, toHour, 0, 0));
    auto* duty = new TemplateDuty(row, period, 0);
    duty->SetDutyTypeId(dutyTypeId);
    static_cast<void>(row->Insert(period.From(), duty).release());
    // The requirement spans the whole duty and refers to the person's first requirement, so the
    // person must have at least one.
    duty->GetRequirements().Append(new Requirement<Resource, Task, TimeSpan>(
        duty, period, row->GetItem()->GetPerson()->GetRequirements().front().get(), 0));
}

// Keeps the row's own order; the tests compare against lists sorted by start time.
std::vector<Range<Time>> Duties(const DutyRow* row)
{
    std::vector<Range<Time>> duties;
    for (const auto& entry : *row)
        duties.push_back(entry.second->GetPeriod());
    return duties;
}

Time Day(int month, int day)
{
    Time t;
    return t.SetDate(2024, month, day);
}

// The index is the number of days since the Monday of the week in which the validity starts,
// modulo 7 * weeks. With a start on Thursday June 6 the count begins on June 3: June 12 is 9 days
// on and gives 9. June 17 is 14 days on, which is 0 in a two-week cycle but 14 in a three-week
// one.
TEST(TemplateDayIndex, WeekCycleFromTheMondayOfTheValidityStart)
{
    struct Case {
        Range<Time> validity;
        int weeks;
        Time day;
        int index;
    };
    // 2024-06-03 is a Monday, 2024-06-06 a Thursday.
    const Case cases[] = {
        {Range<Time>(Day(6, 3), Day(8, 12)), 1, Day(6, 5), 2},
        {Range<Time>(Day(6, 3), Day(8, 12)), 1, Day(6, 10), 0},
        {Range<Time>(Day(6, 6), Day(8, 12)), 2, Day(6, 12), 9},
        {Range<Time>(Day(6, 6), Day(8, 12)), 2, Day(6, 17), 0},
        {Range<Time>(Day(6, 6), Day(8, 12)), 2, Day(6, 9), 6},
        {Range<Time>(Day(6, 6), Day(8, 12)), 3, Day(6, 17), 14},
        {Range<Time>(Day(6, 6), Day(8, 12)), 3, Day(6, 24), 0},
    };
    for (const Case& c : cases) {
        auto dutyTemplate = Template(c.validity, c.weeks);
        // The day of the month is added to the message because the cases share one assertion.
        EXPECT_EQ(TemplateDayIndex(*dutyTemplate, c.day), c.index) << c.day.Day();
    }
}

TEST(FindCoveringTemplate, ShortestValidityFirstOnTie)
{
    // The validities last 60, 30 and 30 days, which gives one clear winner and one tie.
    auto sixty = Template(Range<Time>(Day(6, 1), Day(7, 31)), 1);
    auto thirty = Template(Range<Time>(Day(6, 1), Day(7, 1)), 1);
    auto otherThirty = Template(Range<Time>(Day(6, 10), Day(7, 10)), 1);
    Time openEnd;
    EndOfTime(openEnd);
    auto openEnded = Template(Range<Time>(Day(1, 1), openEnd), 1);
    auto noWeeks = Template(Range<Time>(Day(6, 14), Day(6, 16)), 0);

    EXPECT_EQ(FindCoveringTemplate({sixty.get(), thirty.get()}, Day(6, 15)), thirty.get());
    // The same two candidates are passed in both orders: on a tie the one listed first wins.
    EXPECT_EQ(FindCoveringTemplate({thirty.get(), otherThirty.get()}, Day(6, 15)), thirty.get());
    EXPECT_EQ(FindCoveringTemplate({otherThirty.get(), thirty.get()}, Day(6, 15)), otherThirty.get());
    // The end is exclusive.
    EXPECT_EQ(FindCoveringTemplate({sixty.get(), thirty.get()}, Day(7, 1)), sixty.get());
    EXPECT_EQ(FindCoveringTemplate({thirty.get()}, Day(7, 1)), nullptr);
    // An open-ended template still covers; a template without weeks never does.
    EXPECT_EQ(FindCoveringTemplate({openEnded.get()}, Day(6, 15)), openEnded.get());
    // The template without weeks is valid for just two days and would win by length, so it has to
    // be ruled out before lengths are compared.
    EXPECT_EQ(FindCoveringTemplate({noWeeks.get(), openEnded.get()}, Day(6, 15)), openEnded.get());
    EXPECT_EQ(FindCoveringTemplate({noWeeks.get()}, Day(6, 15)), nullptr);
}

// A two-week template over the plan's fortnight from Monday 2024-06-03.
class TwoWeekTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One employee has most of the template duties, one has a single duty next to a vacancy,
        // and one has no template row.
        e = world.AddEmployee({1});
        absent = world.AddEmployee({1});
        stranger = world.AddEmployee({1});
        dutyTemplate = Template(Range<Time>(Day(6, 3), Day(8, 12)), 2);
        TemplateRow* row = AddTemplateRow(*dutyTemplate, e->GetItem()->GetPerson());
        AddTemplateDuty(row, 0, 8, 16, earlyType);
        AddTemplateDuty(row, 3, 22, 30);
        // Sunday's night duty crosses into the second week and ends at 06:00, two hours before the
        // duty of day 7 starts, so both can be placed.
        AddTemplateDuty(row, 6, 22, 30);
        AddTemplateDuty(row, 7, 8, 16);
        AddTemplateDuty(row, 8, 10, 14);
        AddTemplateDuty(row, 13, 22, 30);
        AddTemplateDuty(AddTemplateRow(*dutyTemplate, absent->GetItem()->GetPerson()), 0, 8, 16);
        // Blocks the 10:00-14:00 copy of Tuesday in week 2, not the Monday before it. The night
        // of the last Sunday would leave the plan period.
        existing = world.AddDuty(e, Span(11, 12, 20));
        world.AddVacancy(absent, Range<Time>(At(2, 20), At(3, 6)));
    }

    // The history holds the command once it is recorded, so callers only borrow the returned
    // pointer. The final 0 asks for a run that publishes its change; ProfileWorld passes 1 for a
    // silent one.
    GenerateCommand* Generate()
    {
        auto* command = new GenerateCommand(world.plan.get(), world.window, {dutyTemplate.get()}, 0);
        DoCommand(command);
        return command;
    }

    AllocationWorld world;
    DutyRow* e = nullptr;
    DutyRow* absent = nullptr;
    DutyRow* stranger = nullptr;
    Duty* existing = nullptr;
    // Declared after world and therefore destroyed before it, as its rows point to the world's
    // employees.
    std::unique_ptr<DutyTemplatePlan> dutyTemplate;
    // Differs from the default type 0, so a copy that lost its type would be noticed.
    static constexpr int earlyType = 41;
};

TEST_F(TwoWeekTemplate, PlacesTheCycleAndSkipsCollisions)
{
    // Has to exist before the command runs in order to see its event.
    EventLog log;
    Generate();
    // Days 0, 3, 6 and 7 of the cycle land on June 3, 6, 9 and 10. The 10:00-14:00 copy for June
    // 11 overlaps the existing duty from 12:00 and is dropped whole, not shortened.
    EXPECT_EQ(Duties(e), (std::vector<Range<Time>>{Span(3, 8, 16), Range<Time>(At(6, 22), At(7, 6)),
                                                   Range<Time>(At(9, 22), At(10, 6)), Span(10, 8, 16),
                                                   Span(11, 12, 20)}));
    // The vacancy ends at 06:00 of the duty's day: the duty is still marked.
    ASSERT_EQ(absent->Count(), 1u);
    const Duty* marked = absent->Find(At(3, 8));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->HasVacancyConflict(), 1);
    // A copy keeps the duty type its template duty was made of.
    EXPECT_EQ(e->Find(At(3, 8))->GetDutyTypeId(), earlyType);
    EXPECT_EQ(e->Find(At(10, 8))->GetDutyTypeId(), 0);
    // The copy must refer to the person's own requirement object, hence the pointer comparison;
    // the cast is there because FirstApplication is called on a non-const duty.
    EXPECT_EQ(FirstApplication(const_cast<Duty*>(marked)).GetEntry(),
              absent->GetItem()->GetPerson()->GetRequirements().front().get());
    EXPECT_TRUE(stranger->IsEmpty());
    // One event stands for the whole run, not one for each duty.
    EXPECT_EQ(log.Count<PlanChangedEvent>(), 1);
    EXPECT_EQ(world.plan->IsDirty(), 1);
    EXPECT_TRUE(plan_invariants::CheckRow(*e));
}

TEST_F(TwoWeekTemplate, UndoRemovesExactlyTheCreatedDutiesAndRedoRestoresThem)
{
    std::ostringstream before;
    plan_dump::DumpSchema(before, world.plan->GetDutySchema());
    GenerateCommand* command = Generate();
    const std::vector<Duty*> created = command->GetCreated();
    // Four copies for the first employee and one for the absent one; the existing duty does not
    // count.
    ASSERT_EQ(created.size(), 5u);
    GetUndoRegistry().Undo(world.plan.get());
    std::ostringstream undone;
    plan_dump::DumpSchema(undone, world.plan->GetDutySchema());
    EXPECT_EQ(undone.str(), before.str());
    EXPECT_EQ(world.plan->IsDirty(), 0);
    EXPECT_EQ(e->Count(), 1u);
    GetUndoRegistry().Redo(world.plan.get());
    // Redo puts back the same objects instead of making new ones, so pointers to them stay valid
    // across undo and redo.
    EXPECT_EQ(e->Find(At(3, 8)), created.front());
    EXPECT_EQ(e->Count(), 5u);
    GetUndoRegistry().Undo(world.plan.get());
    // Ends undone: the command still owns the duties.
}

TEST_F(TwoWeekTemplate, NothingGeneratedIsNotRecorded)
{
    // Valid from September on, so it covers no day of the plan.
    auto elsewhere = Template(Range<Time>(Day(9, 2), Day(10, 2)), 1);
    DoCommand(new GenerateCommand(world.plan.get(), world.window, {elsewhere.get()}, 0));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(world.plan.get()));
    EXPECT_EQ(world.plan->IsDirty(), 0);
}

struct ProfileWorld {
    AllocationWorld world;
    WorkHourProfile profile{1, 1, "Office", 0};
    DutyRow* row = nullptr;

    ProfileWorld()
    {
        for (int day = 0; day < WorkHourProfile::DaysPerWeek; ++day) {
            WorkHourDay& hours = profile.GetDays()[static_cast<std::size_t>(day)];
            hours.period = Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
            // Days 5 and 6 keep their hours, so it is the off flag alone that must leave the
            // weekend out.
            hours.off = day >= 5 ? 1 : 0;
        }
        row = world.AddEmployee({1});
        row->GetItem()->GetPerson()->SetWorkHourProfile(&profile);
    }

    // Runs the work-week generation silently; true when a command was recorded.
    bool Run()
    {
        // The number of history entries tells whether the run was recorded, without touching the
        // command after DoCommand.
        auto* history = GetUndoRegistry().Lookup(world.plan.get());
        const std::size_t before = history->Count();
        std::unique_ptr<DutyTemplatePlan> week =
            MakeWorkWeekTemplate(*row->GetItem()->GetPerson(), world.window);
        DoCommand(new GenerateCommand(world.plan.get(), world.window, {week.get()}, 1));
        return history->Count() > before;
    }
};

TEST(WorkWeekTemplate, WeekdaysOfTheProfileOnceOnly)
{
    ProfileWorld p;
    Duty* early = p.world.AddDuty(p.row, Span(4, 6, 14));
    EventLog log;
    EXPECT_TRUE(p.Run());
    std::vector<Range<Time>> expected;
    // The weekend of June 8 and 9 is missing. On June 4 the early duty from 06:00 to 14:00
    // overlaps the copy from 08:00 and wins, so nine copies and one earlier duty make ten.
    for (int day : {3, 4, 5, 6, 7, 10, 11, 12, 13, 14})
        expected.push_back(day == 4 ? Span(4, 6, 14) : Span(day, 8, 16));
    EXPECT_EQ(Duties(p.row), expected);
    // The same object, not a replacement with equal times.
    EXPECT_EQ(p.row->Find(At(4, 6)), early);
    // Silent: nothing published.
    EXPECT_EQ(log.Count<PlanChangedEvent>(), 0);
    // Every copy collides with the first run's duties.
    EXPECT_FALSE(p.Run());
    EXPECT_EQ(p.row->Count(), 10u);
}

TEST(WorkWeekTemplate, TemplateHoldsTheProfileWeek)
{
    ProfileWorld p;
    // Only Wednesday differs, which shows that each day takes its own hours.
    p.profile.GetDays()[2].period = Range<TimeSpan>(TimeSpan(0, 14, 0, 0), TimeSpan(0, 22, 0, 0));
    std::unique_ptr<DutyTemplatePlan> week =
        MakeWorkWeekTemplate(*p.row->GetItem()->GetPerson(), p.world.window);
    EXPECT_EQ(week->GetWeeks(), 1);
    EXPECT_EQ(week->GetRecord().period, p.world.window);
    ASSERT_EQ(week->GetDutySchema().Count(), 1u);
    const TemplateRow* row = week->GetDutySchema().Front();
    std::vector<Range<TimeSpan>> duties;
    for (const auto& entry : *row) {
        duties.push_back(entry.second->GetPeriod());
        EXPECT_EQ(entry.second->GetRequirements().Count(), 1u);
    }
    EXPECT_EQ(duties.size(), 5u);
    // The profile gives hours relative to day 0; the template moves them to the weekday's index,
    // here from 14:00 on day 0 to 14:00 on day 2.
    EXPECT_EQ(duties[2], Range<TimeSpan>(TimeSpan(2, 14, 0, 0), TimeSpan(2, 22, 0, 0)));
}

TEST(WorkWeekTemplate, EveryDayOffGivesNothing)
{
    ProfileWorld p;
    for (WorkHourDay& day : p.profile.GetDays())
        day.off = 1;
    // A template without duties creates nothing, and such a run leaves no entry in the history.
    EXPECT_FALSE(p.Run());
    EXPECT_TRUE(p.row->IsEmpty());
}
} // namespace
