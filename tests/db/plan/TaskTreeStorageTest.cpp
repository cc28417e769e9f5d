/*
 * Checks how a plan's task tree is put together from stored tasks, dated links between parent and
 * child, and periods of unavailability, and how a changed tree is written back. A load shows only
 * the window from 1 March to 1 July 2024 and gives a task several places where its links change. A
 * save has to bring those places back to single rows and keep what is stored outside the window.
 * The tests change a loaded or newly built tree, save it, and compare the raw rows, often with a
 * second load as well. A table of cases covers the positions that rows keep or take when the tree
 * is reordered.
 */
#include "../TaskTreeFixture.h"

#include "core/plan/PlanPeriode.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/PlanTaskSaving.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace
{
// The strings carry their own SQL quotes. Both dates lie outside the window, so a row that runs
// from one to the other covers the window completely.
const std::string Y2024 = "'2024-01-01 00:00:00'";
const std::string Y2025 = "'2025-01-01 00:00:00'";
} // namespace

TEST_F(TaskTreeTest, TasksTakeOnePlacePerStretchOfTheirLinks)
{
    AddTask(1, Y2024, Y2025, 1);
    AddTask(2, Y2024, Y2025, 2);
    AddTask(3, Y2024, Y2025, 3);
    // Task 2 hangs under 1 from May; task 3 has no link at all.
    AddLink(20, 1, 2, Stamp(2024, 5, 1), Y2025);
    // The link cuts the window at 1 May for both of its tasks: task 1 stands once without its
    // child and once with it, and task 2 is at the top only until that day.
    auto tree = Load();
    EXPECT_EQ(Shape(*tree), (Strings{"1:2024-03-01..2024-05-01 ", "1:2024-05-01..2024-07-01 ",
                                     "2:2024-03-01..2024-05-01 ", "3:2024-03-01..2024-07-01 "}));
    EXPECT_TRUE(tree->At(0)->GetChildren().IsEmpty());
    EXPECT_EQ(Shape(tree->At(1)->GetChildren()), (Strings{"2:2024-05-01..2024-07-01 "}));
    // Pre-order numbering, whatever was stored.
    EXPECT_EQ(tree->At(1)->GetSequence(), 2);
    EXPECT_EQ(tree->At(1)->GetChildren().Front()->GetSequence(), 3);
    // Children are counted as well: the two places of task 1 take 1 and 2, the child below the
    // second takes 3, task 2 at the top takes 4, and task 3 takes 5.
    EXPECT_EQ(tree->At(3)->GetSequence(), 5);
}

TEST_F(TaskTreeTest, RowsWithoutDaysAreSkippedAndTimesOfDayDropped)
{
    // This row starts and ends on the same day, so it holds no day at all and gets no place.
    AddTask(1, Stamp(2024, 4, 1), Stamp(2024, 4, 1));
    AddTask(2, "'2024-04-01 13:45:00'", "'2024-06-01 08:00:00'");
    auto tree = Load();
    EXPECT_EQ(Shape(*tree), (Strings{"2:2024-04-01..2024-06-01 "}));
    // Both ends are cut to their own day. The end at 08:00 on 1 June becomes 1 June and is not
    // rounded up to the next day.
    EXPECT_EQ(tree->Front()->GetPeriod(), Range<Time>(Day(2024, 4, 1), Day(2024, 6, 1)));
}

TEST_F(TaskTreeTest, AnUnchangedTreeIsWrittenBackAsItWas)
{
    AddTask(1, Y2024, Y2025, 1);
    AddTask(2, Y2024, Y2025, 2);
    AddLink(20, 1, 2, Stamp(2024, 5, 1), Y2025);
    // One stored period shown by the two places of task 1, and one reaching far outside the window.
    AddNotAvailable(10, 1, Stamp(2024, 4, 1), Stamp(2024, 6, 1));
    AddNotAvailable(11, 2, Stamp(2024, 1, 15), Stamp(2024, 12, 1));
    const Strings periods = NotAvailableRows();
    const Strings links = LinkRows();
    auto tree = Load();
    ASSERT_EQ(tree->At(0)->GetPlanPeriods().Count(), 1u);
    ASSERT_EQ(tree->At(1)->GetPlanPeriods().Count(), 1u);
    // The link splits task 1 at 1 May, inside the period of 1 April to 1 June, so both places show
    // row 10 under the same id. The save must write it back as one row, not two.
    EXPECT_EQ(tree->At(0)->GetPlanPeriods().begin()->second->GetId(), 10);
    EXPECT_EQ(tree->At(1)->GetPlanPeriods().begin()->second->GetId(), 10);
    SavePlanTasks(*tree);
    EXPECT_EQ(NotAvailableRows(), periods);
    EXPECT_EQ(LinkRows(), links);
    // The tree holds four places, three at the top and one child, but they stand for only two
    // stored tasks.
    EXPECT_EQ(TableSize("Task"), 2u);
}

TEST_F(TaskTreeTest, NotAvailablePeriodsKeepTheirPartsOutsideTheWindow)
{
    AddTask(1, Y2024, Y2025, 1);
    AddNotAvailable(11, 1, Stamp(2024, 1, 15), Stamp(2024, 12, 1));
    auto tree = Load();
    PlanPeriode* shown = tree->Front()->GetPlanPeriods().begin()->second.get();
    EXPECT_EQ(*shown, Range<Time>(Day(2024, 3, 1), Day(2024, 7, 1)));
    // Cut back inside the window: the part after the window stays stored.
    shown->ToRef() = Day(2024, 4, 1);
    SavePlanTasks(*tree);
    // Row 11 keeps its stored start in January and takes the new end. The stretch from 1 July no
    // longer joins it, so it needs a row of its own, with the next id, 12.
    EXPECT_EQ(NotAvailableRows(), (Strings{"11,1,2024-01-15 00:00:00,2024-04-01 00:00:00",
                                           "12,1,2024-07-01 00:00:00,2024-12-01 00:00:00"}));
    EXPECT_EQ(shown->GetId(), 11);
    // Removed in the window: only what lies outside it remains.
    tree->Front()->GetPlanPeriods().Remove(shown->From()).reset();
    SavePlanTasks(*tree);
    // Row 11 now stops where the window starts, and row 12 stays as the first save left it.
    EXPECT_EQ(NotAvailableRows(), (Strings{"11,1,2024-01-15 00:00:00,2024-03-01 00:00:00",
                                           "12,1,2024-07-01 00:00:00,2024-12-01 00:00:00"}));
}

TEST_F(TaskTreeTest, AChildMovedToAnotherParentMovesFromTheWindowStart)
{
    AddTask(1, Y2024, Y2025, 1);
    AddTask(2, Y2024, Y2025, 2);
    AddTask(3, Y2024, Y2025, 3);
    AddLink(20, 1, 3, Y2024, Y2025);
    {
        auto tree = Load();
        ASSERT_EQ(Shape(*tree), (Strings{"1:2024-03-01..2024-07-01 ", "2:2024-03-01..2024-07-01 "}));
        Task* a = tree->At(0);
        Task* b = tree->At(1);
        // RemoveChild gives up ownership and AddChild takes it over, so the child has one owner
        // throughout.
        b->AddChild(a->RemoveChild(a->GetChildren().Front()).release());
        tree->SetFlag(1);
        SavePlanTasks(*tree);
    }
    // The old link is cut at the window's start instead of being deleted, so the months before it
    // keep their old parent. The new link runs on to the old one's end in 2025, far beyond the
    // window.
    EXPECT_EQ(LinkRows(), (Strings{"20,1,3,2024-01-01 00:00:00,2024-03-01 00:00:00",
                                   "21,2,3,2024-03-01 00:00:00,2025-01-01 00:00:00"}));
    auto tree = Load();
    EXPECT_TRUE(tree->At(0)->GetChildren().IsEmpty());
    EXPECT_EQ(Shape(tree->At(1)->GetChildren()), (Strings{"3:2024-03-01..2024-07-01 "}));
}

// Positions another program or an earlier save left (gaps, not in the tree's order) stay while the
// tree shows its rows as read, and through saves after the planner's changes for every row that
// still stands in its stored order: only the rows that must move to keep the order take new ones.
namespace
{
using Positions = std::vector<std::vector<int>>;

// One change to the tree with its expected outcome. The change is a plain function pointer, so its
// lambda cannot capture anything and gets the tree and the team as arguments.
struct TreeChange {
    const char* name;
    // Tasks 1, 2 and 4 at the top (stored at 5, 9 and 10), task 3 (at 12) under task 1.
    void (*change)(Structure<Task>& tree, TaskType* team);
    // Pairs of task id and position, sorted by id as the test's query returns them.
    Positions written;
    // The top-level tasks after a reload.
    std::vector<int> top;
};

// GoogleTest finds this function through the type's namespace and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const TreeChange& change, std::ostream* out)
{
    *out << change.name;
}

std::vector<int> TopIds(const Structure<Task>& tree)
{
    std::vector<int> top;
    for (const Task* task : tree)
        top.push_back(task->GetId());
    return top;
}

void MoveToFront(Structure<Task>& tree, Task* task)
{
    // Inserting after nullptr makes the task the first one.
    tree.InsertAfter(nullptr, tree.Remove(task).release());
}

// All cases start from the same stored rows. A task put at the front takes position 1, although
// any number below 5 would do, and one put at the end takes 11, the number after the last
// top-level position, 10. The child at 12 does not get in the way.
const TreeChange TreeChanges[] = {
    // Children come back in the order of their links: a child moved keeps its position.
    {"a child moved to another parent",
     [](Structure<Task>& tree, TaskType*) {
         Task* a = tree.At(0);
         tree.At(1)->AddChild(a->RemoveChild(a->GetChildren().Front()).release());
     },
     {{1, 5}, {2, 9}, {3, 12}, {4, 10}},
     {1, 2, 4}},
    {"the last task moved to the front, below the first one's position",
     [](Structure<Task>& tree, TaskType*) { MoveToFront(tree, tree.At(2)); },
     {{1, 5}, {2, 9}, {3, 12}, {4, 1}},
     {4, 1, 2}},
    {"the first task moved to the end, above the last one's position",
     [](Structure<Task>& tree, TaskType*) { tree.Append(tree.Remove(tree.At(0)).release()); },
     {{1, 11}, {2, 9}, {3, 12}, {4, 10}},
     {2, 4, 1}},
    {"two tasks swapped: the one that moves takes a new position",
     [](Structure<Task>& tree, TaskType*) { MoveToFront(tree, tree.At(1)); },
     {{1, 5}, {2, 1}, {3, 12}, {4, 10}},
     {2, 1, 4}},
    {"a new task at the front and one at the end",
     [](Structure<Task>& tree, TaskType* team) {
         tree.InsertAfter(nullptr, new Task(&tree, tree, team, tree.Front()->GetPeriod()));
         // The front task is by now the one just inserted. Its period was taken from task 1, so
         // both new tasks cover the same dates.
         tree.Append(new Task(&tree, tree, team, tree.Front()->GetPeriod()));
     },
     {{1, 5}, {2, 9}, {3, 12}, {4, 10}, {5, 1}, {6, 11}},
     {5, 1, 2, 4, 6}},
    {"a task removed",
     [](Structure<Task>& tree, TaskType*) { tree.Remove(tree.At(1)).reset(); },
     {{1, 5}, {3, 12}, {4, 10}},
     {1, 4}},
};

class TaskTreeChangeTest : public TaskTreeTest, public ::testing::WithParamInterface<TreeChange>
{
};

} // namespace

TEST_P(TaskTreeChangeTest, RowsLeftInTheirOrderKeepTheirStoredPositions)
{
    AddTask(1, Y2024, Y2025, 5);
    AddTask(2, Y2024, Y2025, 9);
    AddTask(3, Y2024, Y2025, 12);
    AddTask(4, Y2024, Y2025, 10);
    AddLink(20, 1, 3, Y2024, Y2025);
    // The query runs anew at each call, so every check below sees the table as the latest save
    // left it.
    const auto positions = [] { return IntRows("SELECT id, seq FROM Task ORDER BY id", 2); };
    {
        auto tree = Load();
        tree->SetFlag(1);
        SavePlanTasks(*tree);
        // A save with nothing moved must keep the gaps and not number the rows 1 to 4.
        EXPECT_EQ(positions(), (Positions{{1, 5}, {2, 9}, {3, 12}, {4, 10}}));
        GetParam().change(*tree, team);
        tree->SetFlag(1);
        SavePlanTasks(*tree);
        EXPECT_EQ(positions(), GetParam().written);
        // Saved again unchanged, the positions it wrote stay.
        tree->SetFlag(1);
        SavePlanTasks(*tree);
        EXPECT_EQ(positions(), GetParam().written);
    }
    // The loaded tree is a temporary that lives to the end of the statement, long enough for its
    // ids to be copied out.
    EXPECT_EQ(TopIds(*Load()), GetParam().top);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique. "a task removed" becomes "ATaskRemoved".
INSTANTIATE_TEST_SUITE_P(Changes, TaskTreeChangeTest, ::testing::ValuesIn(TreeChanges),
                         [](const ::testing::TestParamInfo<TreeChange>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // Only these four characters are dropped. A case name with other
                                 // punctuation would carry it into the test name, so it has to be
                                 // added here first.
                                 if (*p == ' ' || *p == ',' || *p == ':' || *p == '\'') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(*p)) : *p;
                                 upper = false;
                             }
                             return name;
                         });

// Positions one apart leave no room between them: the rows after the moved one move too.
TEST_F(TaskTreeTest, AMoveBetweenAdjacentPositionsMovesTheRowsAfterIt)
{
    AddTask(1, Y2024, Y2025, 1);
    AddTask(2, Y2024, Y2025, 2);
    AddTask(3, Y2024, Y2025, 3);
    AddTask(4, Y2024, Y2025, 4);
    {
        auto tree = Load();
        // 1, 4, 2, 3: 2 and 3 stand in their order, 4 cannot go between 1 and 2.
        tree->InsertAfter(tree->At(0), tree->Remove(tree->At(3)).release());
        tree->SetFlag(1);
        SavePlanTasks(*tree);
    }
    // Task 4 stands at 4, and tasks 2 and 3 follow with 5 and 6. Read by position, the rows give
    // 1, 4, 2, 3 again.
    EXPECT_EQ(IntRows("SELECT id, seq FROM Task ORDER BY id", 2),
              (Positions{{1, 1}, {2, 5}, {3, 6}, {4, 4}}));
    EXPECT_EQ(TopIds(*Load()), (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(TaskTreeTest, ANewTreeIsStoredAndComesBack)
{
    {
        Structure<Task> tree(nullptr, nullptr, &window);
        auto* parent = new Task(&tree, tree, team, Range<Time>(Day(2024, 2, 1), Day(2024, 9, 1)));
        tree.Append(parent);
        parent->AddChild(new Task(&tree, tree, team, Range<Time>(Day(2024, 4, 1), Day(2024, 9, 1))));
        // The key has to be the start of the period, here 1 May.
        parent->GetPlanPeriods().Insert(Day(2024, 5, 1),
                                        new PlanPeriode(parent, tree, Day(2024, 5, 1), Day(2024, 5, 8)));
        SavePlanTasks(tree);
        EXPECT_EQ(parent->GetId(), 1);
        EXPECT_EQ(parent->GetChildren().Front()->GetId(), 2);
        // Tasks and periods are numbered separately, so the first period gets id 1 although a task
        // has that id too.
        EXPECT_EQ(parent->GetPlanPeriods().begin()->second->GetId(), 1);
        EXPECT_FALSE(tree.IsDirty());
    }
    // The test never builds a link itself. The row comes from the child's place under its parent
    // and takes the child's own dates, including the end after the window.
    EXPECT_EQ(LinkRows(), (Strings{"1,1,2,2024-04-01 00:00:00,2024-09-01 00:00:00"}));
    EXPECT_EQ(NotAvailableRows(), (Strings{"1,1,2024-05-01 00:00:00,2024-05-08 00:00:00"}));
    auto tree = Load();
    // The parent was stored as one task but has no child in March, so it comes back as two places
    // that meet on 1 April.
    EXPECT_EQ(Shape(*tree), (Strings{"1:2024-03-01..2024-04-01 ", "1:2024-04-01..2024-07-01 "}));
    EXPECT_EQ(Shape(tree->At(1)->GetChildren()), (Strings{"2:2024-04-01..2024-07-01 "}));
}

TEST_F(TaskTreeTest, AChildPutBackUnderItsFormerParentComesBackThere)
{
    AddTask(1, Y2024, Y2025, 1);
    AddTask(3, Y2024, Y2025, 2);
    // The link ended where the window starts.
    AddLink(20, 1, 3, Y2024, Stamp(2024, 3, 1));
    {
        auto tree = Load();
        // A link that ends on the window's first day has no part in the window, so task 3 is
        // loaded at the top.
        ASSERT_EQ(Shape(*tree), (Strings{"1:2024-03-01..2024-07-01 ", "3:2024-03-01..2024-07-01 "}));
        Task* child = tree->At(1);
        tree->At(0)->AddChild(tree->Remove(child).release());
        SavePlanTasks(*tree);
    }
    // The old link is not extended, although the new one begins on the day it ends. The new link
    // runs to 1 January 2025, where the row of task 3 ends.
    EXPECT_EQ(LinkRows(), (Strings{"20,1,3,2024-01-01 00:00:00,2024-03-01 00:00:00",
                                   "21,1,3,2024-03-01 00:00:00,2025-01-01 00:00:00"}));
    auto tree = Load();
    ASSERT_EQ(tree->Count(), 1u);
    EXPECT_EQ(Shape(tree->Front()->GetChildren()), (Strings{"3:2024-03-01..2024-07-01 "}));
}

TEST_F(TaskTreeTest, UnavailablePeriodsThatOnlyTouchAreStoredApartAndComeBackApart)
{
    AddTask(1, Y2024, Y2025, 1);
    AddNotAvailable(10, 1, Stamp(2024, 4, 1), Stamp(2024, 4, 10));
    std::vector<int> ids;
    {
        auto tree = Load();
        Task& task = *tree->Front();
        const auto marked = [&](Time from, Time to) {
            task.GetPlanPeriods().Insert(from, new PlanPeriode(&task, *tree, from, to));
        };
        // Marked after the stored one, each touching the one before: three periods of the row.
        marked(Day(2024, 4, 10), Day(2024, 4, 20));
        marked(Day(2024, 4, 20), Day(2024, 5, 1));
        SavePlanTasks(*tree);
        // The periods come out in the order of their starts, so the stored one is first and the
        // two new ones follow with the next ids.
        for (const auto& [start, period] : task.GetPlanPeriods())
            ids.push_back(period->GetId());
    }
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(NotAvailableRows(), (Strings{"10,1,2024-04-01 00:00:00,2024-04-10 00:00:00",
                                           "11,1,2024-04-10 00:00:00,2024-04-20 00:00:00",
                                           "12,1,2024-04-20 00:00:00,2024-05-01 00:00:00"}));
    auto tree = Load();
    // Only the ranges are copied out, so the comparison is about dates and not ids. Three entries
    // show that the load does not join periods that touch.
    std::vector<Range<Time>> loaded;
    for (const auto& [start, period] : tree->Front()->GetPlanPeriods())
        loaded.push_back(*period);
    EXPECT_EQ(loaded, (std::vector<Range<Time>>{{Day(2024, 4, 1), Day(2024, 4, 10)},
                                                {Day(2024, 4, 10), Day(2024, 4, 20)},
                                                {Day(2024, 4, 20), Day(2024, 5, 1)}}));
}
