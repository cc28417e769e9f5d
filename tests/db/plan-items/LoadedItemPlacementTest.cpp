#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"

#include "db/plan-items/LoadedItemPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace model_fixture;

// The loader places an item only where its row's gap holds it, so the row never refuses one; should
// it all the same (here an empty item at the same start, which the gap test does not see), the
// item is deleted and left out, and the load answers none: no entry names an item that is gone,
// and its stored id is not taken for a deletion.
TEST(LoadedItemPlacement, AnItemItsRowRefusesIsDeletedLeftOutAndAnsweredAsNone)
{
    YearPlan year;
    const Time start = Date(2024, 6, 3, 8);
    auto* empty = new PlanItem<Task, Resource, Time>(year.taskRow, Period(start, start), year.task->GetTypeEntries());
    static_cast<void>(year.taskRow->Insert(start, empty).release());
    ASSERT_TRUE(year.taskRow->CanPlace(Period(start, Date(2024, 6, 3, 16))));

    loaded_item::LoadedItems<Task, Resource, Time> items;
    loaded_item::LoadedItem<Task, Resource, Time> entry;
    entry.columns.id = 42;
    entry.period = Period(start, Date(2024, 6, 3, 16));
    entry.object = year.task;
    EXPECT_EQ(items.Place(entry, year.plan.GetActivitySchema()), nullptr);
    EXPECT_EQ(entry.item, nullptr);
    EXPECT_TRUE(entry.leftOut);
    EXPECT_EQ(year.taskRow->Find(start), empty);
    EXPECT_EQ(year.taskRow->Count(), 1u);
    const IdList& deleted = *year.plan.GetActivitySchema().GetDeletedPlanItemIds();
    EXPECT_EQ(std::count(deleted.begin(), deleted.end(), 42), 0);
    EXPECT_EQ(year.plan.GetActivitySchema().GetItemLedger().GetEntries().size(), 1u) << "only the empty item lives";
}
