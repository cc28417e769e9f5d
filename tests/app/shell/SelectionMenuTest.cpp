#include "../../graphics/MenuAnswer.h"
#include "GridGestures.h"
#include "PlanPanesFixture.h"
#include "UseResolution.h"

#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "db/framework/TableHelpers.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Decorator.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanNotDisposibleGraphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/selection/SelectRowEvent.h"
#include "graphics/selection/SelectionGraphic.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using menu_answer::MenuAnswer;
using menu_answer::Shown;

// The selection menus of the two plan panes over a stored plan of two weeks from Monday 4 March:
// each employee has a duty, Anna on the 4th and Jon on the 5th; each task row an item, the first
// on the 4th and the second on the 5th.
class SelectionMenuTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        previousDays_ = CurrentResolutionDays();
        if (days_) UseResolution(days_);
        StoreAndReopenPlan();
        // The grid sizes are the program's, which an earlier test may have left changed.
        for (IPlanGrid* pane : {static_cast<IPlanGrid*>(Activities()), static_cast<IPlanGrid*>(Duties())}) {
            pane->SetRowHeight(30);
            pane->SetFirstRow(0);
            pane->SetFirstColumn(0);
        }
        RunPendingMessages();
    }

    template <class View> static POINT Cell(View& view, int column, int line)
    {
        return grid_gestures::Cell(view, column, line);
    }
    // A rubber band in the pane from the first cell to the last.
    template <class View> static void RubberBand(View& view, POINT from, POINT to)
    {
        grid_gestures::PressMoveRelease(view, from, to);
    }
    void RubberBand(POINT from, POINT to) { RubberBand(*Duties(), from, to); }
    // The task row picture on the row line of the activity pane.
    PlanActivityPicture* TaskPictureAt(int line)
    {
        PlanItemRep* rep = Activities()->RepAtPoint(Cell(*Activities(), 0, line));
        auto* entry = rep ? dynamic_cast<Decorator*>(rep->GetPicture()) : nullptr;
        return entry ? dynamic_cast<PlanActivityPicture*>(entry->GetInner()) : nullptr;
    }
    Task* TaskAt(int line)
    {
        PlanActivityPicture* picture = TaskPictureAt(line);
        return picture && picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    }
    // The task's unavailable stretches as day numbers of March, from and to.
    static std::vector<std::pair<int, int>> Stretches(Task* task)
    {
        std::vector<std::pair<int, int>> days;
        if (task)
            for (const auto& entry : task->GetPlanPeriods())
                days.emplace_back(entry.second->From().Day(), entry.second->To().Day());
        return days;
    }
    // What the row picture shows of them: the days of its grey stretches in child order, and
    // whether each lies before every bar of the row.
    std::vector<std::pair<int, int>> GreyStretches(int line, bool* underTheBars = nullptr)
    {
        std::vector<std::pair<int, int>> days;
        PlanActivityPicture* picture = TaskPictureAt(line);
        if (!picture) return days;
        bool barSeen = false, under = true;
        for (Graphic* child : picture->GetChildren()) {
            if (auto* grey = dynamic_cast<PlanNotDisposibleGraphic*>(child)) {
                days.emplace_back(grey->GetPeriod()->From().Day(), grey->GetPeriod()->To().Day());
                under = under && !barSeen;
            } else {
                barSeen = true;
            }
        }
        if (underTheBars) *underTheBars = under;
        return days;
    }
    void ReopenPlan()
    {
        ClosePlan();
        OpenTestPlan();
        document->Projects().Close();
        RunPendingMessages();
    }
    // Right click at the point, the menu read back and answered with the entry of that text.
    template <class View> std::vector<Shown> MenuAt(View& view, POINT point, const char* choose)
    {
        MenuAnswer answer(choose);
        SimulateMouse(view.m_hWnd, WM_RBUTTONDOWN, point);
        SimulateMouse(view.m_hWnd, WM_RBUTTONUP, point);
        RunPendingMessages();
        return answer.shown;
    }
    void TearDown() override
    {
        PlanPanesTest::TearDown();
        UseResolution(previousDays_);
    }
    static bool HasSelection(IPlanView& view) { return view.GetPicture()->GetSelectionGraphic() != nullptr; }
    int DutyCount()
    {
        int count = 0;
        for (auto* row : GetActualPlan()->GetDutySchema())
            for (const auto& entry : *row) {
                static_cast<void>(entry);
                ++count;
            }
        return count;
    }

    // The days per grid column the test works in; 0 for the program's own.
    int days_ = 0;

private:
    int previousDays_ = 7;
};

// The same with one day per grid column.
class DaySelectionMenuTest : public SelectionMenuTest
{
protected:
    DaySelectionMenuTest() { days_ = 1; }
};

// The same with four weeks per grid column: the first column reaches two weeks past the plan.
class FourWeekSelectionMenuTest : public SelectionMenuTest
{
protected:
    FourWeekSelectionMenuTest() { days_ = 28; }
};

// Both panes in one table: how the selection is made, the entries in order with the first in bold.
TEST_F(SelectionMenuTest, EachPaneOffersItsSelectionEntriesInOrder)
{
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    struct Case {
        const char* pane;
        IPlanView* view;
        std::function<POINT()> select; // makes the selection, answers a point inside it
        std::vector<Shown> entries;
    };
    const Case cases[] = {
        {"duties",
         &duties,
         [&] {
             RubberBand(Cell(duties, 0, 0), Cell(duties, 2, 1));
             return Cell(duties, 1, 1);
         },
         {{"Remove selection", true},
          {"Delete duties", false},
          {"Delete assignments", false},
          {"Cancel", false}}},
        {"activities",
         &activities,
         [&] {
             RubberBand(activities, Cell(activities, 2, 0), Cell(activities, 3, 1));
             return Cell(activities, 2, 1);
         },
         {{"Remove selection", true},
          {"Delete assignments", false},
          {"Mark unavailable", false},
          {"Cancel", false}}},
        {"a row of activities",
         &activities,
         [&] {
             // A row is selected as a row menu does it.
             PlanItemRep* rep = activities.RepAtPoint(Cell(activities, 1, 1));
             EXPECT_NE(rep, nullptr);
             if (rep) PublishEvent(new SelectRowEvent(&activities, rep->GetRow()));
             RunPendingMessages();
             return Cell(activities, 1, 1);
         },
         {{"Remove selection", true},
          {"Delete assignments", false},
          {"Mark unavailable", false},
          {"Cancel", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        const POINT inside = c.select();
        ASSERT_TRUE(HasSelection(*c.view));
        const int duties0 = DutyCount();
        if (c.view == &duties)
            EXPECT_EQ(MenuAt(duties, inside, "Cancel"), c.entries);
        else
            EXPECT_EQ(MenuAt(activities, inside, "Cancel"), c.entries);
        EXPECT_TRUE(HasSelection(*c.view)) << "Cancel leaves everything";
        EXPECT_EQ(DutyCount(), duties0);

        // "Remove selection" only clears the selection.
        if (c.view == &duties)
            MenuAt(duties, inside, "Remove selection");
        else
            MenuAt(activities, inside, "Remove selection");
        EXPECT_FALSE(HasSelection(*c.view));
        EXPECT_EQ(DutyCount(), duties0);
        EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));
        EXPECT_TRUE(Stretches(TaskAt(1)).empty());
    }
}

// A band over duties dragged to other days and employees copies them there as one step: each copy
// with its new employee's requirements and the type of its original; a place that is taken refuses.
TEST_F(DaySelectionMenuTest, DraggingADutyBandCopiesItsDuties)
{
    DutyPlanView& duties = *Duties();
    using Duty = PlanItem<Resource, Task, Time>;
    const auto dutiesOf = [this](Person* person) {
        std::vector<std::pair<Duty*, std::pair<int, int>>> found;
        for (auto* row : GetActualPlan()->GetDutySchema())
            if (row->GetItem()->GetPerson() == person)
                for (const auto& entry : *row)
                    found.push_back({entry.second.get(), {entry.first.Day(), entry.second->GetDutyTypeId()}});
        return found;
    };
    ASSERT_EQ(dutiesOf(people[0]).size(), 1u);
    dutiesOf(people[0])[0].first->SetDutyTypeId(4);

    const POINT anna4 = Cell(duties, 0, 0);
    RubberBand(duties, anna4, POINT{anna4.x + 5, anna4.y + 2});
    ASSERT_TRUE(HasSelection(duties));
    // Onto Jon's own duty on the 5th: refused.
    RubberBand(duties, anna4, Cell(duties, 1, 1));
    EXPECT_EQ(DutyCount(), 3);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));

    ASSERT_TRUE(HasSelection(duties));
    RubberBand(duties, anna4, Cell(duties, 3, 1));
    ASSERT_EQ(DutyCount(), 4);
    const auto jons = dutiesOf(people[1]);
    ASSERT_EQ(jons.size(), 2u);
    EXPECT_EQ(jons[1].second, (std::pair<int, int>{7, 4})) << "on the 7th, of type 4";
    Duty* copy = jons[1].first;
    EXPECT_EQ(copy->GetPeriod().From().SecondOfDay(), 8 * 3600);
    EXPECT_EQ(copy->GetPeriod().To().SecondOfDay(), 16 * 3600);
    EXPECT_EQ(copy->GetRequirements().Count(), people[1]->GetRequirements().size());
    EXPECT_EQ(dutiesOf(people[0]).size(), 1u) << "the original stays";

    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(DutyCount(), 3);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));
    GetUndoRegistry().Redo(GetActualPlan());
    EXPECT_EQ(DutyCount(), 4);
}

// "Mark unavailable" makes the tasks under the band unavailable on its days in one undoable step;
// the stretches show at once, are saved and come back with the plan.
TEST_F(DaySelectionMenuTest, MarkUnavailableOverABandIsOneStepAndIsStored)
{
    ActivityPlanView& activities = *Activities();
    RubberBand(activities, Cell(activities, 2, 0), Cell(activities, 3, 1));
    ASSERT_TRUE(HasSelection(activities));
    MenuAt(activities, Cell(activities, 2, 1), "Mark unavailable");
    EXPECT_FALSE(HasSelection(activities));
    const std::vector<std::pair<int, int>> marked{{6, 8}};
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Stretches(TaskAt(line)), marked);
        bool under = false;
        EXPECT_EQ(GreyStretches(line, &under), marked);
        EXPECT_TRUE(under) << "painted under the bars";
    }
    EXPECT_TRUE(Stretches(TaskAt(2)).empty());

    GetUndoRegistry().Undo(GetActualPlan());
    for (int line : {0, 1}) {
        EXPECT_TRUE(Stretches(TaskAt(line)).empty()) << line;
        EXPECT_TRUE(GreyStretches(line).empty()) << line;
    }
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan())) << "one step";
    GetUndoRegistry().Redo(GetActualPlan());
    for (int line : {0, 1})
        EXPECT_EQ(GreyStretches(line), marked) << line;

    // Marking days that the stretch already holds adds nothing; overlapping ones widen it.
    const POINT day6 = Cell(activities, 2, 0);
    RubberBand(activities, day6, POINT{day6.x + 5, day6.y + 2});
    MenuAt(activities, day6, "Mark unavailable");
    EXPECT_EQ(Stretches(TaskAt(0)), marked);
    RubberBand(activities, Cell(activities, 3, 0), Cell(activities, 4, 0));
    MenuAt(activities, Cell(activities, 3, 0), "Mark unavailable");
    EXPECT_EQ(Stretches(TaskAt(0)), (std::vector<std::pair<int, int>>{{6, 9}}));
    EXPECT_EQ(GreyStretches(0), (std::vector<std::pair<int, int>>{{6, 9}}));

    ASSERT_TRUE(SaveOpenPlan());
    ReopenPlan();
    EXPECT_EQ(TableSize("TaskNotDisp"), 2u);
    EXPECT_EQ(GreyStretches(0), (std::vector<std::pair<int, int>>{{6, 9}}));
    EXPECT_EQ(GreyStretches(1), marked);
}

// A band over a column that reaches past the plan's last day marks the task only up to that day,
// so the stretch comes back as it was marked when the plan is opened again.
TEST_F(FourWeekSelectionMenuTest, MarkUnavailableStopsAtThePlansLastDay)
{
    ActivityPlanView& activities = *Activities();
    const POINT first = Cell(activities, 0, 0);
    RubberBand(activities, first, POINT{first.x + 5, first.y + 2});
    ASSERT_TRUE(HasSelection(activities));
    MenuAt(activities, first, "Mark unavailable");
    const std::vector<std::pair<int, int>> plan{{4, 18}};
    EXPECT_EQ(Stretches(TaskAt(0)), plan) << "from the 4th to the plan's end on the 18th";
    ASSERT_TRUE(SaveOpenPlan());
    ReopenPlan();
    EXPECT_EQ(Stretches(TaskAt(0)), plan);
}

// A plan opens with the stored stretches of its tasks, under the bars; each offers "Remove" and
// "Cancel", and Remove is undone and done again as one step.
TEST_F(DaySelectionMenuTest, StoredStretchesShowAndGoThroughTheirMenu)
{
    RunSql("INSERT INTO TaskNotDisp (id, task, fra, til) VALUES (9000, " +
           std::to_string(TaskAt(0)->GetId()) + ", '2024-03-06 00:00:00', '2024-03-08 00:00:00')");
    RunSql("INSERT INTO TaskNotDisp (id, task, fra, til) VALUES (9001, " +
           std::to_string(TaskAt(0)->GetId()) + ", '2024-03-11 00:00:00', '2024-03-12 00:00:00')");
    ReopenPlan();
    ActivityPlanView& activities = *Activities();
    const std::vector<std::pair<int, int>> stored{{6, 8}, {11, 12}};
    bool under = false;
    EXPECT_EQ(GreyStretches(0, &under), stored);
    EXPECT_TRUE(under);
    EXPECT_TRUE(GreyStretches(1).empty());

    EXPECT_EQ(MenuAt(activities, Cell(activities, 2, 0), "Cancel"),
              (std::vector<Shown>{{"Remove", true}, {"Cancel", false}}));
    EXPECT_EQ(GreyStretches(0), stored);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));

    MenuAt(activities, Cell(activities, 3, 0), "Remove");
    const std::vector<std::pair<int, int>> left{{11, 12}};
    EXPECT_EQ(Stretches(TaskAt(0)), left);
    EXPECT_EQ(GreyStretches(0), left);
    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(GreyStretches(0), stored);
    GetUndoRegistry().Redo(GetActualPlan());
    EXPECT_EQ(GreyStretches(0), left);
}

// "Delete duties" removes the duties under the band as one undoable step and clears the band.
TEST_F(SelectionMenuTest, DeleteDutiesRemovesTheDutiesUnderTheBand)
{
    DutyPlanView& duties = *Duties();
    ASSERT_EQ(DutyCount(), 3);
    RubberBand(Cell(duties, 0, 0), Cell(duties, 1, 1));
    ASSERT_TRUE(HasSelection(duties));
    MenuAt(duties, Cell(duties, 0, 1), "Delete duties");
    EXPECT_EQ(DutyCount(), 1) << "Anna's and Jon's duties go, Mia's on the 6th stays";
    EXPECT_FALSE(HasSelection(duties));
    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(DutyCount(), 3);
}

// A double click on the band runs its default entry without a menu: the selection goes.
TEST_F(SelectionMenuTest, ADoubleClickOnTheBandRemovesIt)
{
    DutyPlanView& duties = *Duties();
    RubberBand(Cell(duties, 0, 1), Cell(duties, 1, 2));
    ASSERT_TRUE(HasSelection(duties));
    MenuAnswer none("");
    SimulateMouse(duties.m_hWnd, WM_LBUTTONDBLCLK, Cell(duties, 1, 2));
    RunPendingMessages();
    EXPECT_TRUE(none.shown.empty()) << "no menu shows";
    EXPECT_FALSE(HasSelection(duties));
    EXPECT_EQ(DutyCount(), 3);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));
}
} // namespace
