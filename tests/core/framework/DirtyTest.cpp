/*
 * Tests the dirty flags of a plan tree and the handler that sets them for one change and takes
 * them back. A DirtyHandler covers a node and its parents up to the plan: Mark sets their flags
 * and Restore returns them to what they were. The expected vectors follow the order of Flags():
 * item, sibling, row, schema, plan.
 */
#include "core/framework/Dirty.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanInstance.h"

#include <gtest/gtest.h>

namespace
{
class Root : public PlanInstance
{
};

// A plan with one schema, one row and two items in it.
struct Chain {
    Root plan;
    Dirty schema{&plan};
    Dirty row{&schema};
    Dirty item{&row};
    Dirty sibling{&row};

    std::vector<int> Flags() const
    {
        return {item.IsDirty(), sibling.IsDirty(), row.IsDirty(), schema.IsDirty(), plan.IsDirty()};
    }
};
} // namespace

TEST(DirtyFlags, MarkSetsTheChainUpToThePlan)
{
    Chain c;
    DirtyHandler handler(c.item);
    // Item, row, schema and plan; the sibling is not on the way up.
    EXPECT_EQ(handler.Count(), 4u);
    EXPECT_EQ(c.Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
    handler.Mark();
    EXPECT_EQ(handler.IsApplied(), 1);
    EXPECT_EQ(c.Flags(), (std::vector<int>{1, 0, 1, 1, 1}));
    handler.Restore();
    EXPECT_EQ(handler.IsApplied(), 0);
    EXPECT_EQ(c.Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(DirtyFlags, UndoingInReverseRestoresEachSnapshot)
{
    Chain c;
    DirtyHandler first(c.item);
    first.Mark();
    DirtyHandler second(c.item);
    second.Mark();
    second.Restore();
    // The second snapshot was taken with the flags already set, so restoring it leaves them at 1.
    EXPECT_EQ(c.Flags(), (std::vector<int>{1, 0, 1, 1, 1}));
    first.Restore();
    EXPECT_EQ(c.Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(DirtyFlags, SnapshotKeepsWhatTheSaveCleared)
{
    Chain c;
    c.sibling.SetFlag(1);
    c.row.SetFlag(1);
    c.schema.SetFlag(1);
    c.plan.SetFlag(1);
    DirtyHandler handler(c.item);
    handler.Mark();
    handler.Restore();
    // Only the item was unset before the mark, so only the item returns to 0.
    EXPECT_EQ(c.Flags(), (std::vector<int>{0, 1, 1, 1, 1}));
}

TEST(DirtyFlags, ARootAloneAndCopies)
{
    Root plan;
    DirtyHandler handler(plan);
    EXPECT_EQ(handler.Count(), 1u);
    handler.Mark();
    EXPECT_EQ(plan.IsDirty(), 1);

    Dirty node(&plan);
    node.SetFlag(1);
    Dirty copy(node);
    EXPECT_EQ(copy.IsDirty(), 1);
    EXPECT_EQ(copy.GetNext(), &plan);
}
