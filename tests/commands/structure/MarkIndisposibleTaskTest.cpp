#include "../../core/ModelFixture.h"
#include "TempFolder.h"

#include "commands/structure/MarkIndisposibleTaskCommand.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using Spans = std::vector<std::pair<int, int>>;

Time OnDay(int day)
{
    return model_fixture::Date(2024, 1, 1).Plus(TimeSpan(day, 0, 0, 0));
}

int DayOf(const Time& t)
{
    return static_cast<int>((t.ToMinutes() - OnDay(0).ToMinutes()) / 1440);
}
} // namespace

// Stored periods may overlap each other (another program wrote them so): marking a stretch absorbs
// only the periods that overlap the marked stretch itself, not those that overlap only the merged
// result. With [10, 20) and [15, 30) stored, marking [5, 12) merges [10, 20) into [5, 20) and keeps
// [15, 30); a save after the command left the history deletes the one absorbed row only. Undo
// brings back both periods as they were.
TEST(MarkIndisposibleTask, AbsorbsOnlyThePeriodsThatOverlapTheMarkedStretch)
{
    ScopedUserFolders folders;
    model_fixture::YearPlan model;
    Structure<Task>& tasks = model.plan.GetActivitySchema().GetStructure();
    auto& periods = model.task->GetPlanPeriods();
    const auto mark = [&](int from, int to, int id) {
        auto* period = new PlanPeriode(model.task, tasks, Range<Time>(OnDay(from), OnDay(to)), id);
        periods.Insert(period->From(), period).reset();
        return period;
    };
    const auto spans = [&] {
        Spans out;
        for (const auto& entry : periods)
            out.emplace_back(DayOf(entry.second->From()), DayOf(entry.second->To()));
        return out;
    };
    PlanPeriode* first = mark(10, 20, 41);
    PlanPeriode* second = mark(15, 30, 42);
    auto command = std::make_unique<MarkIndisposibleTaskCommand>(&model.plan, model.task, tasks,
                                                                 Range<Time>(OnDay(5), OnDay(12)));
    ASSERT_EQ(command->Do(), 1);
    EXPECT_EQ(spans(), (Spans{{5, 20}, {15, 30}}));
    EXPECT_EQ(periods.Find(OnDay(15)), second);
    command->Undo();
    EXPECT_EQ(spans(), (Spans{{10, 20}, {15, 30}}));
    EXPECT_EQ(periods.Find(OnDay(10)), first);
    EXPECT_EQ(periods.Find(OnDay(15)), second);
    command->Redo();
    EXPECT_EQ(spans(), (Spans{{5, 20}, {15, 30}}));
    command.reset();
    EXPECT_EQ(tasks.GetDeletedPeriodIds(), (IdList{41}));
    EXPECT_EQ(periods.Find(OnDay(15)), second);
}
