/*
 * Checks the rep of one plan row through a real pane: how its item bars are built collapsed and
 * expanded, how many lines the row takes, and which dragged objects it takes at which point. The
 * pane tests fill the model first, let Show build the pane from it, and then question reps[0] or a
 * drop target over the pane. A drop is two steps, the question and then the drop itself, which
 * yields a command that changes the model only once it is run. The height and handler tests work
 * without a pane, on bare pictures and on a rep made with a null argument.
 */
#include "../graphics/PlanPaneFixture.h"

#include "commands/plan-items/AddPlanItemCommand.h"
#include "controls/CursorToolTip.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Task.h"
#include "dragdrop/CalculateItemHeight.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/PlanItemDropHandler.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Decorator.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "views/planview/RedrawItemEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using namespace plan_pane;

// Keeps the row keys in order of arrival, so a test can check both how many redraws came and for
// which row.
class RedrawLog : public EventSubscriber
{
public:
    RedrawLog() { AddEntry(new TypedOnEventEntry<RedrawLog, RedrawItemEvent>(this, &RedrawLog::On)); }
    void On(RedrawItemEvent* event) { rows.push_back(event->GetRowKey()); }
    std::vector<int> rows;
};

// The bars of the row's item graphics: per item, its children's classes as letters (C collapsed,
// R requirement) and the requirement lines as line index / line count.
std::string Bars(PlanItemRep& rep)
{
    // The cast of the picture is unchecked, so this fits only rows whose picture is a Decorator
    // around the item graphics. Children that are no activity bars are passed over and leave no
    // brackets.
    std::string out;
    for (Graphic* child : static_cast<Decorator*>(rep.GetPicture())->GetInner()->GetChildren()) {
        auto* bar = dynamic_cast<PlanActivityGraphic*>(child);
        if (!bar) continue;
        out += "[";
        for (Graphic* part : bar->GetChildren()) {
            if (dynamic_cast<PlanActivityCollapsedGraphic*>(part)) out += "C";
            // The line count is that of the row, not of the item: an item with one requirement
            // reads R0/3 when another item of its row has three.
            if (auto* requirement = dynamic_cast<PlanActivityRequirementGraphic*>(part))
                out += "R" + std::to_string(requirement->GetBand().lineIndex) + "/" +
                       std::to_string(requirement->GetBand().lineCount);
        }
        out += "]";
    }
    return out;
}

class PlanItemRepTest : public PlanPaneTest
{
protected:
    void TearDown() override
    {
        // Done here as well as in the test body, so that a test stopped early by a failed ASSERT
        // leaves no tool tip behind.
        HideCursorToolTip();
        PlanPaneTest::TearDown();
    }
    // An item of the first task with its own three requirements.
    PanePlan::Item* AddThreeLineItem(int from, int to)
    {
        // The list is not cleared first, so call this once per test: a second call would hand over
        // six requirements with keys 200 to 202 twice.
        for (int i = 0; i < 3; ++i)
            entries.push_back(std::make_unique<ResourceRequirement>(200 + i, "Line"));
        auto* item = new PanePlan::Item(model.TaskRow(0), Days(from, to), entries);
        (void)model.TaskRow(0)->Insert(Day(from), item);
        return item;
    }

    // Owned by the fixture, so the requirements outlive the call that made the item from them.
    ResourceRequirementList entries;
};

TEST_F(PlanItemRepTest, TogglingCollapseRebuildsTheBarsTheRowHeightAndRedrawsTheRow)
{
    AddThreeLineItem(1, 2);
    model.AddItem(0, Days(3, 4)); // one requirement: never collapsed
    Show(false);
    PlanItemRep& rep = *pane->reps[0];
    ASSERT_TRUE(rep.IsCollapsed());
    EXPECT_EQ(rep.GetLineCount(), 3);
    EXPECT_EQ(Bars(rep), "[C][R0/3]");

    // Made after Show, so the two rows expected at the end come from the two toggles alone.
    RedrawLog redraws;
    rep.ToggleCollapsed();
    EXPECT_FALSE(rep.IsCollapsed());
    EXPECT_EQ(Bars(rep), "[R0/3R1/3R2/3][R0/3]");
    EXPECT_EQ(pane->GetRowLines(rep.GetItem()), 3);

    // The second toggle must restore the first picture exactly, with the row back at one line.
    rep.ToggleCollapsed();
    EXPECT_EQ(Bars(rep), "[C][R0/3]");
    EXPECT_EQ(pane->GetRowLines(rep.GetItem()), 1);
    EXPECT_EQ(redraws.rows, (std::vector<int>{rep.GetItem(), rep.GetItem()}));
}

TEST(CalculateItemHeightTest, TheMostRequirementsOfAnItemOrEntriesOfTheRowsStructureItem)
{
    PanePlan twoEntries(2);
    PanePlan noEntries(0);
    ItemIndex index;
    // Takes ownership of the picture and deletes it once the line count is read, so each call is
    // given a fresh one.
    const auto height = [&](Graphic* picture) {
        std::unique_ptr<Graphic> owned(picture);
        return CalculateItemHeight(picture).GetLineCount();
    };
    // Employees are made with one entry holding all their competences.
    twoEntries.AddDuty(0, Range<Time>(twoEntries.plan.GetPeriod().From(), twoEntries.plan.GetPeriod().To()));
    EXPECT_EQ(height(new PlanVagtPicture(twoEntries.DutyRow(0), &index)), 1);
    EXPECT_EQ(height(new PlanActivityPicture(twoEntries.TaskRow(0), &index)), 2) << "the work team's entries";
    // A team without entries and a picture without a row still take one line, not zero.
    EXPECT_EQ(height(new PlanActivityPicture(noEntries.TaskRow(0), &index)), 1);
    EXPECT_EQ(height(new PlanActivityPicture(nullptr, &index)), 1);
}

// A stamp asks the row at one point and then drops there: the graphic under the point decides.
TEST_F(PlanItemRepTest, TheGraphicUnderTheRowPointDecidesAndKindsWithoutHandlerAreRefused)
{
    model.AddDuty(0, Range<Time>(Day(1, 8), Day(1, 16)));
    Show(true);
    // The points below lie 60 down in the row, so the row is made tall enough and laid out before
    // any point is taken.
    pane->SetRowHeight(100);
    pane->UpdateWindow();
    VagtType shift(1, 1, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)), TimeSpan(0, 8, 0, 0),
                   "Early", 0);
    PlanItemRep& rep = *pane->reps[0];
    // ClientToRow rewrites the point in place from pane to row coordinates; the row it returns is
    // not needed here.
    const auto rowPoint = [&](int day) {
        POINT point = At(0, day, 60);
        pane->ClientToRow(point);
        return point;
    };
    Person nobody(99, "Nobody", "NO", 0);

    EXPECT_EQ(rep.CanDrop(5, &shift, rowPoint(1), rowPoint(1)), (DropAnswer{0, 0}))
        << "over the duty's piece";
    EXPECT_EQ(rep.Drop(5, &shift, rowPoint(1), rowPoint(1)), nullptr);
    // These kinds have no handler. They are tried on the same free day that takes the shift below,
    // so the kind and not the place causes the refusal, and the answer differs from that over the
    // duty.
    for (int kind : {7, 8, 9, 14}) {
        EXPECT_EQ(rep.CanDrop(kind, &nobody, rowPoint(2), rowPoint(2)), (DropAnswer{0, 1})) << kind;
        EXPECT_EQ(rep.Drop(kind, &nobody, rowPoint(2), rowPoint(2)), nullptr) << kind;
    }

    ASSERT_EQ(rep.CanDrop(5, &shift, rowPoint(2), rowPoint(2)), (DropAnswer{1, 1}))
        << "a free day of the row";
    // Drop only makes the command; the duty is in the row after DoCommand. The shift's 8:00 to
    // 16:00 is laid on the day under the point, here day 2.
    Command* command = rep.Drop(5, &shift, rowPoint(2), rowPoint(2));
    ASSERT_NE(command, nullptr);
    DoCommand(command);
    const auto* added = model.DutyRow(0)->Find(Day(2, 8));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetPeriod(), Range<Time>(Day(2, 8), Day(2, 16)));
}

// A null handler gives false too, so a kind that finds no handler fails its check instead of
// crashing.
template <class T> bool Is(DropHandler* handler)
{
    return dynamic_cast<PlanItemDropHandler<T>*>(handler) != nullptr;
}

TEST(PlanItemRepHandlersTest, EachDragKindIsFiledWithTheHandlerOfItsDraggedType)
{
    PlanItemRep rep(nullptr);
    const struct {
        int kind;
        std::function<bool(DropHandler*)> filed;
    } kinds[] = {
        {1, Is<Assignment<Task, Resource, Time>>},
        {2, Is<Assignment<Resource, Task, Time>>},
        {3, Is<Assignment<Task, Resource, TimeSpan>>},
        {4, Is<Assignment<Resource, Task, TimeSpan>>},
        {5, Is<VagtType>},
        {6, Is<Task>},
        {10, Is<PlanItem<Resource, Task, Time>>},
        {11, Is<PlanItem<Resource, Task, TimeSpan>>},
        {12, Is<DragingProjectActivity<Time>>},
        {13, Is<DragingProjectActivity<TimeSpan>>},
    };
    for (const auto& entry : kinds)
        EXPECT_TRUE(entry.filed(rep.GetDropHandlers().Find(entry.kind))) << entry.kind;
    // With ten kinds listed and ten filed, no further kind can have a handler unnoticed; a new
    // handler needs a line in the table.
    EXPECT_EQ(rep.GetDropHandlers().Count(), std::size(kinds));
}

TEST_F(PlanItemRepTest, ADropTargetOverTheRowHeadersOrBelowTheLastRowTakesNothing)
{
    Show(true);
    VagtType shift(1, 1, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)), TimeSpan(0, 8, 0, 0),
                   "Early", 0);
    DragSession session(5, &shift, nullptr);
    PlanItemDropTargetImpl impl(pane.get(), &session);
    RECT cells{};
    pane->GetCellAreaRect(cells);
    ASSERT_GT(cells.left, 2) << "the view shows row headers";
    const POINT freeDay = At(0, 2, 10);
    POINT belowLastRow{freeDay.x, cells.bottom - 2};
    // A copy, because ClientToRow changes the point it is given and the original is still needed
    // for the drop.
    POINT probe = belowLastRow;
    ASSERT_EQ(pane->ClientToRow(probe), 0) << "the pane has room below its rows";

    // The same session is taken here first, so the refusals that follow come from the place and
    // not from the dragged shift.
    ASSERT_EQ(impl.Over(pane.get(), &session, freeDay), 1) << "a free day of the first row";
    for (const POINT point : {POINT{cells.left - 2, freeDay.y}, belowLastRow}) {
        EXPECT_EQ(impl.Over(pane.get(), &session, point), 0) << point.x << "," << point.y;
        EXPECT_EQ(impl.Drop(pane.get(), &session, point), nullptr) << point.x << "," << point.y;
    }
    HideCursorToolTip();
}
} // namespace
