#include "app/PlanRecordEdit.h"
#include "core/plan/PlanID.h"

#include <gtest/gtest.h>

namespace
{
Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// A plan of 1 to 31 March edited to other days: a stored plan learns the days that were added,
// the later end first; a shortened one keeps its old period as the changed one; a new plan and
// an unchanged period learn nothing.
TEST(PlanRecordEditTest, AStoredPlanLearnsTheDaysAnEditAdded)
{
    struct Case {
        const char* name;
        int id;
        Time first, last;
        int changed;
        Range<Time> changedPeriod;
    };
    const Range<Time> march(Date(2024, 3, 1), Date(2024, 4, 1));
    const Case cases[] = {
        {"extended to 15 April", 3, Date(2024, 3, 1), Date(2024, 4, 15), 1,
         Range<Time>(Date(2024, 4, 1), Date(2024, 4, 16))},
        {"from 20 February", 3, Date(2024, 2, 20), Date(2024, 3, 31), 1,
         Range<Time>(Date(2024, 2, 20), Date(2024, 3, 1))},
        {"both ends", 3, Date(2024, 2, 20), Date(2024, 4, 15), 1,
         Range<Time>(Date(2024, 4, 1), Date(2024, 4, 16))},
        {"shortened", 3, Date(2024, 3, 5), Date(2024, 3, 20), 1, march},
        {"a new plan", 0, Date(2024, 3, 1), Date(2024, 4, 15), 0, PlanID::UnchangedPeriod()},
        {"the same days", 3, Date(2024, 3, 1), Date(2024, 3, 31), 0, PlanID::UnchangedPeriod()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanID plan(c.id, "March", march, 0, PlanID::UnchangedPeriod());
        ApplyPlanRecordEdit(plan, "Spring", c.first, c.last);
        EXPECT_STREQ(plan.name.Chars(), "Spring");
        EXPECT_EQ(plan.period, Range<Time>(c.first, c.last.Plus(TimeSpan(1, 0, 0, 0))));
        EXPECT_EQ(plan.changed, c.changed);
        EXPECT_EQ(plan.changedPeriod, c.changedPeriod);
    }
}
} // namespace
