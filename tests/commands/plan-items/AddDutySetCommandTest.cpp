#include "commands/plan-items/AddDutySetCommand.h"
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "core/catalogues/VagtType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace model_fixture;

namespace
{
// 3 June 2024 is a Monday.
Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

std::string Hours(const Time& t)
{
    return std::to_string(t.Day()) + "/" + std::to_string(t.GetHour()) + ":" + std::to_string(t.GetMinute());
}

// Each duty of the row as "day/hour:minute-day/hour:minute".
std::vector<std::string> Duties(const PlanSchemaRow<Resource, Task, Time>& row)
{
    std::vector<std::string> duties;
    for (const auto& entry : row)
        duties.push_back(Hours(entry.second->GetPeriod().From()) + "-" +
                         Hours(entry.second->GetPeriod().To()));
    return duties;
}
} // namespace

TEST(AddDutySetCommand, OneDutyPerCountedDayAtTheTypesOffsetsAsOneStep)
{
    ScopedUserFolders folders;
    GetOptions().SetHasWeekEnd(1);
    GetOptions().SetWeekProfile(96);
    const struct {
        const char* name;
        int from, to; // days of June, the end exclusive
        int fromHour, toHour;
        int allDays;
        std::vector<std::string> duties;
    } cases[] = {
        {"a week with weekends off",
         3,
         10,
         8,
         16,
         0,
         {"3/8:0-3/16:0", "4/8:0-4/16:0", "5/8:0-5/16:0", "6/8:0-6/16:0", "7/8:0-7/16:0"}},
        {"every day of the week",
         3,
         10,
         8,
         16,
         1,
         {"3/8:0-3/16:0", "4/8:0-4/16:0", "5/8:0-5/16:0", "6/8:0-6/16:0", "7/8:0-7/16:0", "8/8:0-8/16:0",
          "9/8:0-9/16:0"}},
        {"a weekend only", 8, 10, 8, 16, 0, {}},
        // A night type keeps its offsets: each duty ends the next morning.
        {"night duties", 5, 8, 22, 30, 0, {"5/22:0-6/6:0", "6/22:0-7/6:0", "7/22:0-8/6:0"}},
        {"an end not after the start", 3, 6, 16, 16, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YearPlan year;
        const VagtType type(1, 1,
                            Range<TimeSpan>(model_fixture::Hours(c.fromHour), model_fixture::Hours(c.toHour)),
                            model_fixture::Hours(8), "Early", 0);
        const std::string start = plan_dump::Dump(year.plan);
        {
            AddDutySetCommand<Time> command(year.resourceRow, &type,
                                            Range<Day<Time>>(June(c.from), June(c.to)), c.allDays);
            EXPECT_EQ(command.GetChildren().Count(), c.duties.size());
            EXPECT_EQ(command.Do(), 1);
            EXPECT_EQ(Duties(*year.resourceRow), c.duties);
            EXPECT_TRUE(PlanInvariants(year.plan));
            std::vector<const void*> items;
            for (const auto& entry : *year.resourceRow)
                items.push_back(entry.second.get());
            const std::string done = plan_dump::Dump(year.plan);
            command.Undo();
            EXPECT_TRUE(year.resourceRow->IsEmpty());
            EXPECT_EQ(plan_dump::Dump(year.plan), start);
            command.Redo();
            EXPECT_EQ(plan_dump::Dump(year.plan), done);
            std::vector<const void*> again;
            for (const auto& entry : *year.resourceRow)
                again.push_back(entry.second.get());
            EXPECT_EQ(again, items); // the same duty objects come back
        }
        EXPECT_EQ(Duties(*year.resourceRow), c.duties);
        EXPECT_TRUE(PlanInvariants(year.plan));
    }
}

TEST(AddDutySetCommand, TheCoveredSpanReachesTheLastNightDutysEnd)
{
    ScopedUserFolders folders;
    GetOptions().SetHasWeekEnd(1);
    GetOptions().SetWeekProfile(96);
    const VagtType night(2, 1, Range<TimeSpan>(model_fixture::Hours(22), model_fixture::Hours(30)),
                         model_fixture::Hours(8), "Night", 0);
    const VagtType early(1, 1, Range<TimeSpan>(model_fixture::Hours(6), model_fixture::Hours(14)),
                         model_fixture::Hours(8), "Early", 0);
    const Range<Day<Time>> days(June(5), June(8));
    EXPECT_EQ(AddDutySetCommand<Time>::CoveredSpan(&night, days, 0),
              Range<Time>(Date(2024, 6, 5), Date(2024, 6, 8, 6)));
    EXPECT_EQ(AddDutySetCommand<Time>::CoveredSpan(&early, days, 0),
              Range<Time>(Date(2024, 6, 5), Date(2024, 6, 8)));
    EXPECT_FALSE(AddDutySetCommand<Time>::HasDutyPeriod(nullptr));
}

// In a duty template the days are offsets from its start, a Monday; no special days count.
TEST(AddDutySetCommand, InATemplateTheDaysAreOffsetsFromAMonday)
{
    ScopedUserFolders folders;
    GetOptions().SetHasWeekEnd(1);
    GetOptions().SetWeekProfile(96);
    Range<Time> window{Date(1980, 1, 1), Date(2099, 12, 31)};
    Person person(5, "Anna", "AN", 0);
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(14))};
    auto& resources = plan.GetDutySchema().GetStructure();
    resources.Append(new Resource(&resources, 1, 1, &person, window));
    plan.GetDutySchema().CreateRows();
    auto* row = plan.GetDutySchema().Front();
    const VagtType night(2, 1, Range<TimeSpan>(model_fixture::Hours(22), model_fixture::Hours(30)),
                         model_fixture::Hours(8), "Night", 0);
    // Thursday to the Tuesday after: Thursday, Friday, Monday, Tuesday.
    AddDutySetCommand<TimeSpan> command(
        row, &night, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(3)), Day<TimeSpan>(Days(9))), 0);
    command.Do();
    std::vector<std::pair<int, int>> duties; // start and end in hours from the template start
    for (const auto& entry : *row)
        duties.emplace_back(entry.second->GetPeriod().From().GetMinutes() / 60,
                            entry.second->GetPeriod().To().GetMinutes() / 60);
    EXPECT_EQ(duties, (std::vector<std::pair<int, int>>{{94, 102}, {118, 126}, {190, 198}, {214, 222}}));
    command.Undo();
    EXPECT_TRUE(row->IsEmpty());
}
