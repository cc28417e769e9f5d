#include "../../core/ModelFixture.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"

#include <gtest/gtest.h>

using namespace model_fixture;

TEST(AssignmentStateTest, FullSomeOrNoneOfThePiecesLinked)
{
    const Range<Time> day(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16));
    struct Case {
        int linkedLines; // of the item's two lines, each linked over its whole period
        int state;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        YearPlan year;
        auto* item = year.AddActivity(day);
        // One duty per linked line, each starting an hour earlier so that both fit on the row.
        for (int line = 0; line < c.linkedLines; ++line) {
            auto* duty = year.AddDuty(Range<Time>(day.From().Plus(Hours(-line)), day.To()));
            Pair(*item->GetRequirements().At(static_cast<std::size_t>(line)),
                 *duty->GetRequirements().Front(), day);
        }
        PlanActivityCollapsedGraphic graphic(item);
        EXPECT_EQ(c.state, graphic.AssignmentState()) << c.linkedLines;
    }
    // Without any line every one of its no pieces is linked: fully staffed.
    YearPlan year;
    auto* bare = new PlanItem<Task, Resource, Time>(year.taskRow, day, 0);
    year.taskRow->Insert(day.From(), bare);
    PlanActivityCollapsedGraphic graphic(bare);
    EXPECT_EQ(2, graphic.AssignmentState());
}
