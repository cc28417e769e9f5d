#include "../../controls/FakePlanGrid.h"

#include "views/planview/ScrollTarget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A grid of columns side by side whose row line shows as much of them as the cell area holds from
// the first visible one on; without rows it has no row line.
class ColumnGrid : public FakePlanGrid
{
public:
    int columns = 30;
    int cellWidth = 205;
    bool rows = true;

    int GetColumnCount() override { return columns; }
    int GetRowLineExtent(int, RECT& rect) override
    {
        if (!rows) return 0;
        rect = RECT{0, 0, std::min(cellWidth, (columns - firstColumn) * columnWidth), 16};
        return 1;
    }
};

TEST(ScrollTargetTest, WithoutAGridNeitherButtonIsEnabled)
{
    ScrollTarget target;
    EXPECT_FALSE(target.CanScrollBack());
    EXPECT_FALSE(target.CanScrollForward());
}

// 30 columns of width 20 in a cell area 205 wide show 10 whole columns: forward while the first
// visible column is below 20, back from column 1 on.
TEST(ScrollTargetTest, TheButtonsFollowTheFirstVisibleColumn)
{
    ColumnGrid grid;
    grid.columnWidth = 20;
    ScrollTarget target;
    target.grid = &grid;
    struct Case {
        int first;
        bool back, forward;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{19, true, true},
                         Case{20, true, false}, Case{25, true, false}}) {
        SCOPED_TRACE(c.first);
        grid.firstColumn = c.first;
        EXPECT_EQ(target.CanScrollBack(), c.back);
        EXPECT_EQ(target.CanScrollForward(), c.forward);
    }
}

TEST(ScrollTargetTest, AGridWithoutARowLineCannotScrollForward)
{
    ColumnGrid grid;
    grid.columnWidth = 20;
    grid.rows = false;
    ScrollTarget target;
    target.grid = &grid;
    EXPECT_FALSE(target.CanScrollForward());
}
} // namespace
