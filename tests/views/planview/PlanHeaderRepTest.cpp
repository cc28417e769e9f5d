/*
 * Exercises a plan view's column headers on a one-employee June plan: the progress marks they
 * draw, the menu they offer and the removals it runs. Tests make headers with Column and act on
 * them through Choose, then read the outcome from drawn pixels, collected events, duty or link
 * counts and the undo registry. The catalogue lists, the resolution and the open plan are reached
 * globally, so SetUp and TearDown frame every test.
 */
#include "../../app/PlanDatabase.h"
#include "../../controls/Canvas.h"
#include "../../core/ModelFixture.h"
#include "../MenuTexts.h"
#include "../TestPlanView.h"

#include "app/ResolutionManager.h"
#include "controls/PlanGrid.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/projects/ProgressManager.h"
#include "db/plan/PlanRegister.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/windows/WinStyles.h"
#include "views/planview/ExpandColHeaderEvent.h"
#include "views/planview/PlanHeaderRep.h"
#include "views/planview/RedrawColHeaderEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using model_fixture::Pair;

// Column events as (column) per event.
template <class E> class ColumnEvents : public EventSubscriber
{
public:
    explicit ColumnEvents(CWnd* view) : view_(view)
    {
        AddEntry(new TypedOnEventEntry<ColumnEvents, E>(this, &ColumnEvents::On));
    }
    void On(E* event)
    {
        // Events of other views are dropped; the rest are kept in order of arrival with repeats,
        // so the list also tells how often a column was announced.
        if (event->GetView() == view_) columns.push_back(event->GetColumn());
    }
    std::vector<int> columns;

private:
    CWnd* view_;
};

// An open plan of June 2024 with one employee, shown in a stand-in view whose columns are made
// by the test.
class PlanHeaderRepTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(20);
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        // The period starts on Monday 3 June and spans 28 days, so week columns begin on the 3rd,
        // 10th, 17th and 24th.
        row = std::make_unique<PlanID>(0, "June", Range<Time>(Date(2024, 6, 3), Date(2024, 7, 1)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        plan = GetActualPlan();
        // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_NE(plan, nullptr);
        auto& tasks = plan->GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team, row->period);
        tasks.Append(task);
        plan->GetActivitySchema().CreateRows();
        auto& resources = plan->GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, anna, resources, row->period));
        plan->GetDutySchema().CreateRows();

        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(view.CreateInParent(&frame));
    }
    void TearDown() override
    {
        // Destroying the frame takes its child view's window along, before the base fixture is
        // torn down.
        frame.DestroyWindow();
        // The resolution manager is a singleton, so a week resolution would otherwise carry over
        // into the next test.
        Use(1);
        PlanDatabaseTest::TearDown();
    }

    // If no resolution has this number of days, the current one silently stays.
    static void Use(int days)
    {
        for (Resolution* r : ResolutionManager::Instance().GetResolutions())
            if (r->GetDays() == days) ResolutionManager::Instance().SetResolution(r);
    }
    // Day and column must agree with the resolution in use, as neither is derived from the other.
    // By days 11 June is column 8 (3 + 8); by weeks 10 June is column 1 and 24 June column 3.
    PlanHeaderRep* Column(int day, int column)
    {
        auto* rep = new PlanHeaderRep(&view, Date(2024, 6, day));
        rep->SetColumn(column);
        return rep;
    }
    // Inserts straight into the employee's row, keyed by the start time, so the setup leaves no
    // undo step that a test would have to count.
    PlanItem<Resource, Task, Time>* AddDuty(const Time& from, const Time& to)
    {
        auto* dutyRow = plan->GetDutySchema().Front();
        auto* duty =
            new PlanItem<Resource, Task, Time>(dutyRow, Range<Time>(from, to), anna->GetRequirements());
        dutyRow->Insert(from, duty);
        return duty;
    }
    std::size_t Duties() { return plan->GetDutySchema().Front()->Count(); }
    // Which of the two upper corners of the drawn cell are black.
    static std::pair<bool, bool> Marks(PlanHeaderRep& rep, bool print = false)
    {
        Canvas cell(100, 40);
        SetBkColor(cell.dc(), RGB(255, 255, 255));
        if (print)
            rep.Print(cell.Item());
        else
            rep.Draw(cell.Item());
        const QRgb black = qRgb(0, 0, 0);
        // The samples lie 2 pixels in from either side: x = 2 and, in a cell 100 wide, x = 99 - 2
        // = 97.
        return {cell.Image().pixel(2, 2) == black, cell.Image().pixel(97, 2) == black};
    }
    // Chooses the entry of the column's menu and answers the texts the menu showed.
    std::vector<std::string> Choose(PlanHeaderRep& rep, UINT id)
    {
        // The recorder has to be in place before the menu opens. The texts are therefore those
        // from before the command ran, and a change it causes shows only in the next call.
        std::vector<std::string> texts;
        RecordNextMenu(texts);
        rep.ShowMenu(POINT{5, 5});
        view.GetPopupMenuRegistry().RunCommand(id);
        return texts;
    }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    std::unique_ptr<PlanID> row;
    ActualPlan* plan = nullptr;
    Task* task = nullptr;
    CWnd frame;
    TestPlanView view;
};

TEST_F(PlanHeaderRepTest, TheProgressDateMarksTheColumnItStartsAndTheColumnItEnds)
{
    Use(1);
    PlanHeaderRep* before = Column(11, 8);
    PlanHeaderRep* at = Column(12, 9);
    PlanHeaderRep* after = Column(13, 10);
    ColumnEvents<RedrawColHeaderEvent> redraws(&view);
    Choose(*at, 3001);
    EXPECT_TRUE(GetProgressManager().IsProgressDate(Date(2024, 6, 12)));
    // The date is the border between two columns: 11 June ends where 12 June starts, so one wears
    // the mark on its right and the other on its left.
    EXPECT_EQ(Marks(*before), std::make_pair(false, true));
    EXPECT_EQ(Marks(*at), std::make_pair(true, false));
    EXPECT_EQ(Marks(*after), std::make_pair(false, false));
    // Paper shows no marks.
    EXPECT_EQ(Marks(*before, true), std::make_pair(false, false));
    EXPECT_EQ(Marks(*at, true), std::make_pair(false, false));
    // Once more on the same column: the progress date goes, and both marks with it.
    Choose(*at, 3001);
    EXPECT_FALSE(GetProgressManager().IsProgressDate(Date(2024, 6, 12)));
    EXPECT_EQ(Marks(*before), std::make_pair(false, false));
    EXPECT_EQ(Marks(*at), std::make_pair(false, false));
    // Setting and clearing each announce one redraw, carrying the column the menu was opened on.
    EXPECT_EQ(redraws.columns, (std::vector<int>{9, 9}));
}

TEST_F(PlanHeaderRepTest, TheFirstEntryExpandsWhileNoColumnIsWidenedAndCollapsesAfterwards)
{
    PlanHeaderRep* column = Column(10, 1);
    ColumnEvents<ExpandColHeaderEvent> expands(&view);
    const std::vector<std::string> normal = {"Expand", "Toggle progress", "Remove assignments",
                                             "Remove duties"};
    EXPECT_EQ(Choose(*column, 3000), normal);
    // The test sets the width state itself; zero here stands for a widened column.
    view.columnWidthNormal = 0;
    EXPECT_EQ(Choose(*column, 3000)[0], "Collapse");
    // Expanding and collapsing publish the same event with the same column.
    EXPECT_EQ(expands.columns, (std::vector<int>{1, 1}));
}

TEST_F(PlanHeaderRepTest, RemoveDutiesOfAWeekTakesEveryDutyTouchingItOnceAndOneUndoBringsThemBack)
{
    Use(7);
    AddDuty(Date(2024, 6, 9, 8), Date(2024, 6, 9, 16));   // the day before: stays
    AddDuty(Date(2024, 6, 9, 22), Date(2024, 6, 10, 6));  // the night into the week
    AddDuty(Date(2024, 6, 11, 20), Date(2024, 6, 12, 8)); // over two days of the week
    AddDuty(Date(2024, 6, 16, 22), Date(2024, 6, 17, 6)); // the night out of the week
    AddDuty(Date(2024, 6, 17, 8), Date(2024, 6, 17, 16)); // the next week: stays
    // The week runs from 10 June to 17 June, 00:00. Three of the five duties overlap it, two of
    // them only by a night, which leaves 2.
    PlanHeaderRep* week = Column(10, 1);
    Choose(*week, 3004);
    EXPECT_EQ(Duties(), 2u);
    EXPECT_EQ(plan->GetDutySchema().Front()->begin()->first, Date(2024, 6, 9, 8));
    // One undo restores all three, and nothing is left to undo, so the removal was a single step.
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(Duties(), 5u);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(plan));
    GetUndoRegistry().Redo(plan);
    EXPECT_EQ(Duties(), 2u);
}

TEST_F(PlanHeaderRepTest, RemovingInAColumnWithNothingStillRecordsOneStep)
{
    Use(7);
    PlanHeaderRep* week = Column(24, 3);
    // Each pass ends with an empty undo history, so the second command's step can't be mistaken
    // for the first's.
    for (UINT id : {3002u, 3004u}) {
        Choose(*week, id);
        EXPECT_TRUE(GetUndoRegistry().CanUndo(plan)) << id;
        GetUndoRegistry().Undo(plan);
        EXPECT_FALSE(GetUndoRegistry().CanUndo(plan)) << id;
    }
}

TEST_F(PlanHeaderRepTest, RemoveAssignmentsFreesTheLinksOfTheColumnsDaysOnly)
{
    Use(1);
    auto* activityRow = plan->GetActivitySchema().Front();
    auto* bar = new PlanItem<Task, Resource, Time>(
        activityRow, Range<Time>(Date(2024, 6, 11, 8), Date(2024, 6, 12, 16)), task->GetTypeEntries());
    activityRow->Insert(bar->GetPeriod().From(), bar);
    auto* duty = AddDuty(Date(2024, 6, 11, 6), Date(2024, 6, 12, 18));
    Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
         Range<Time>(Date(2024, 6, 11, 10), Date(2024, 6, 11, 12)));
    // Counts only assignments that have a partner, so an entry left without one is no link.
    const auto links = [&] {
        int count = 0;
        for (const auto& entry : duty->GetRequirements().At(0)->GetAssignments())
            count += entry.second->GetPartner() ? 1 : 0;
        return count;
    };
    // Bar and duty both cover 11 and 12 June, but their link lies on the 11th from 10:00 to 12:00,
    // so the 10th must not touch it.
    Choose(*Column(10, 7), 3002);
    EXPECT_EQ(links(), 1);
    Choose(*Column(11, 8), 3002);
    EXPECT_EQ(links(), 0);
    // Undoes only the latest removal, the one on 11 June, which is enough to bring the link back.
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(links(), 1);
}
} // namespace
