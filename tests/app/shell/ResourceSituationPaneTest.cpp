/*
 * Checks the figures in the main window's bottom pane, written as demand / supply / difference,
 * against a count taken from the plan itself. FirstCells reads the texts and colours of the pane's
 * graphics, while CountedCells builds the same strings from the activity and duty rows.
 * CountedCells steps by single days, so a test calls StoreShortFriday or UseDays before it
 * compares the two. Both helpers also note the earlier resolution, which TearDown puts back. The
 * comparisons are made after a plan is opened, after a requirement is added, and after Undo and
 * Redo.
 */
#include "../MarkDirty.h"
#include "PlanPanesFixture.h"
#include "UseResolution.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "allocation/ui/ResourceSituationView.h"
#include "app/Resolution.h"
#include "app/dialogs/ProjectListDialog.h"
#include "app/shell/AppResources.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/PACreateCompetenceRequirementHandle.h"
#include "dialogs/RequirementEditor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/ResourceSituation.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// The stored plan of the main window by day, with four more painters' jobs on Friday 8: Monday to
// Wednesday each offer one person more than asked, Friday lacks four.
class ResourceSituationPaneTest : public PlanPanesTest
{
protected:
    void TearDown() override
    {
        // The resolution is reached through free functions and is not part of the fixture, so a
        // test that switched to days has to hand the old one back here.
        PlanPanesTest::TearDown();
        UseResolution(previousDays_);
    }
    void StoreShortFriday()
    {
        // Read before ChooseResolution, or TearDown would restore the one day set below instead of
        // the earlier value.
        previousDays_ = CurrentResolutionDays();
        ChooseResolution(1);
        StoreAndReopenPlan();
        ActualPlan& plan = *GetActualPlan();
        auto* painters = plan.GetActivitySchema().Front();
        // The bars run 6 to 9, 10 to 13, 14 to 17 and 18 to 21. They have distinct start times as
        // keys in the row, and all four start on the 8th, so they add up in that one column.
        for (int hour : {6, 10, 14, 18}) {
            const Range<Time> hours(Date(2024, 3, 8, hour), Date(2024, 3, 8, hour + 3));
            painters->Insert(hours.From(), new PlanItem<Task, Resource, Time>(
                                               painters, hours, painters->GetItem()->GetTypeEntries()));
        }
        // The bars went straight into the row, so the plan is marked before the save; the pane can
        // show them after the reopening below only if they were stored.
        MarkEverything(plan);
        ASSERT_TRUE(SaveOpenPlan());
        ClosePlan();
        OpenTestPlan();
    }
    // Picks the resolution in the tool bar's box.
    void ChooseResolution(int days)
    {
        // Goes through the tool bar's box, so the frame's own handler makes the change. If no
        // entry has the wanted number of days the selection stays as it was, and the check at the
        // end reports it.
        CComboBox& box = frame->m_wndResolution;
        for (int i = 0; i < box.GetCount(); ++i)
            if (static_cast<Resolution*>(box.GetItemDataPtr(i))->GetDays() == days) box.SetCurSel(i);
        // SetCurSel does not send CBN_SELCHANGE to the parent, so the notification is sent by
        // hand; without it the box would show the new entry and the resolution would stay the
        // same.
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESOLUTION_COMBO, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(box.m_hWnd));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(CurrentResolutionDays(), days);
    }
    ResourceSituationView* Situation() const
    {
        // The pane is in the splitter's third row. The cast gives null if another kind of view is
        // there, which the first test checks for.
        return dynamic_cast<ResourceSituationView*>(frame->m_wndSplitter.GetPane(2, 0));
    }
    // The first days' cells, red ones marked with a "!".
    std::vector<std::string> FirstCells(std::size_t count)
    {
        // The count is an upper limit: with 100, a plan of fewer columns gives all its cells, so
        // comparing with CountedCells also compares the number of columns. The pane must have a
        // chart, as GetChart is used unchecked.
        std::vector<std::string> texts;
        ResourceSituationView* pane = Situation();
        const HDC dc = GetDC(pane->m_hWnd);
        for (Graphic* child : pane->GetChart()->GetPicture().GetChildren()) {
            if (texts.size() == count) break;
            auto& text = static_cast<ResourceSituationGraphic*>(child)->GetTextGraphic();
            texts.push_back(text.GetText(dc) + (text.GetTextColour() == RGB(255, 0, 0) ? "!" : ""));
        }
        ReleaseDC(pane->m_hWnd, dc);
        return texts;
    }

    // Every column's cell as the plan itself counts it: the requirements of the items that start
    // in the column, and the applications of the duties without a vacancy that start in it.
    std::vector<std::string> CountedCells()
    {
        ActualPlan& plan = *GetActualPlan();
        const Range<Time>& period = *plan.GetPlanPeriod();
        std::vector<std::string> cells;
        // The end of the period is exclusive: a day that would start exactly there gets no cell.
        for (Time day = ResourceSituation::FirstColumnStart(period); day < period.To(); day.AddDays(1)) {
            Time next = day;
            next.AddDays(1);
            const Range<Time> column(day, next);
            // A bar counts wholly in the column where it starts, even if it runs on into the next
            // day.
            int demand = 0;
            int supply = 0;
            for (auto* taskRow : plan.GetActivitySchema())
                for (const auto& [start, item] : *taskRow)
                    if (column.ContainsTime(start))
                        demand += static_cast<int>(item->GetRequirements().Count());
            for (auto* dutyRow : plan.GetDutySchema())
                for (const auto& [start, duty] : *dutyRow)
                    if (column.ContainsTime(start) && !duty->HasVacancyConflict())
                        supply += static_cast<int>(duty->GetRequirements().Count());
            // The difference is written without its sign, so the mark alone tells a shortage:
            // demand 4 and supply 0 give "4 / 0 / 4!", demand 1 and supply 2 give "1 / 2 / 1".
            // Equal numbers get no mark.
            cells.push_back(std::to_string(demand) + " / " + std::to_string(supply) + " / " +
                            std::to_string(std::abs(supply - demand)) + (supply < demand ? "!" : ""));
        }
        return cells;
    }
    void UseDays()
    {
        previousDays_ = CurrentResolutionDays();
        ChooseResolution(1);
    }

private:
    // The value TearDown applies when a test calls neither StoreShortFriday nor UseDays.
    int previousDays_ = 7;
};

// Before a plan is open the pane exists but has no chart; opening one gives it the chart.
TEST_F(ResourceSituationPaneTest, TheMainWindowsBottomPaneShowsTheOpenPlansSituation)
{
    ASSERT_NE(Situation(), nullptr);
    EXPECT_EQ(Situation()->GetChart(), nullptr);
    StoreShortFriday();
    ASSERT_NE(Situation()->GetChart(), nullptr);
    // Its columns are linked with the plan panes'.
    EXPECT_EQ(Situation()->GetColumnCount(), Activities()->GetColumnCount());
    EXPECT_EQ(Situation()->GetColumnWidth(), Activities()->GetColumnWidth());
    EXPECT_EQ(FirstCells(5),
              (std::vector<std::string>{"1 / 2 / 1", "1 / 2 / 1", "1 / 2 / 1", "0 / 0 / 0", "4 / 0 / 4!"}));

    // The five cells above are fixed by hand; this extends the check to the whole plan.
    EXPECT_EQ(FirstCells(100), CountedCells());

    // The rest runs only when the environment variable names a file, and then writes a picture of
    // the window there.
    const char* file = std::getenv("ORIBAST_SITUATION_SCREENSHOT");
    if (!file) return;
    frame->MoveWindow(0, 0, 1180, 760);
    frame->m_wndSplitter.SetRowInfo(0, 220, 0);
    frame->m_wndSplitter.SetRowInfo(1, 150, 0);
    // The row heights set above take effect only with this call.
    frame->m_wndSplitter.RecalcLayout();
    RunPendingMessages();
    ActivityPlanView::SyncGridRefreshGroup();
    app.OnIdle(0);
    for (CWnd* pane :
         {static_cast<CWnd*>(Activities()), static_cast<CWnd*>(Duties()), static_cast<CWnd*>(Situation())}) {
        // UpdateWindow paints at once, but only if something is invalid, so the whole pane is
        // invalidated first.
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    RunPendingMessages();
    QWidget* widget = WindowTable::Instance().Find(frame->m_hWnd)->widget;
    EXPECT_TRUE(widget->grab().toImage().save(file));
}
// Mia's work-hour profile works 7 to 15:30 from Monday to Friday, and the stored plan lacks its
// duties: opening the plan adds them, and the first figures the pane shows count them, as every
// later change does.
TEST_F(ResourceSituationPaneTest, TheFiguresAtTheOpenCountTheDutiesTheWorkHourProfilesAdd)
{
    UseDays();
    StoreAndReopenPlan();
    // Taken without the profile, to show later that opening the plan really changed the count.
    const std::vector<std::string> before = CountedCells();
    ClosePlan();
    RunPendingMessages();
    auto* profile = new WorkHourProfile(1, 1, "Day", 0);
    for (int day = 0; day < WorkHourProfile::DaysPerWeek; ++day) {
        WorkHourDay& d = profile->GetDays()[static_cast<std::size_t>(day)];
        d.period = Range<TimeSpan>(TimeSpan(0, 7, 0, 0), TimeSpan(0, 15, 30, 0));
        // Days 0 to 4 are worked, later ones are off; the period is set on the days off as well.
        d.off = day >= 5 ? 1 : 0;
    }
    WorkHourProfileList->Insert(Row<WorkHourProfile>(1, 1), profile);
    people[2]->SetWorkHourProfile(profile);
    OpenTestPlan();
    RunPendingMessages();
    // Without added duties the comparison below would pass and prove nothing about them.
    ASSERT_NE(CountedCells(), before) << "the open added duties";
    EXPECT_EQ(FirstCells(100), CountedCells());
}
// A competence requirement added to an activity of two bars through its dialog's editor asks one
// person more on each bar's day; the pane and the project's row in the project list show it at
// once, and again after Undo and after Redo.
TEST_F(ResourceSituationPaneTest, ARequirementChangeShowsInThePaneAndInTheProjectList)
{
    UseDays();
    StoreAndReopenPlan();
    {
        ActualPlan& plan = *GetActualPlan();
        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().Assign("Harbour");
        plan.GetProjectList().Append(project);
        // The activity starts with an empty requirement list, so the requirement added later is
        // its first.
        auto* activity = new ProjectActivity<Time>(project, ResourceRequirementList());
        project->AddActivity(activity);
        auto* taskRow = plan.GetActivitySchema().Front();
        for (int day : {11, 12}) {
            const Range<Time> hours(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
            auto* bar =
                new PlanItem<Task, Resource, Time>(taskRow, hours, taskRow->GetItem()->GetTypeEntries());
            taskRow->Insert(hours.From(), bar);
            bar->SetProjectActivity(activity);
        }
        MarkEverything(plan);
        ASSERT_TRUE(SaveOpenPlan());
        // Closing ends the use of the project and activity made in this block; the test fetches
        // the reopened plan's own objects below.
        ClosePlan();
        OpenTestPlan();
        RunPendingMessages();
    }
    ActualPlan& plan = *GetActualPlan();
    ASSERT_EQ(plan.GetProjectList().Count(), 1u);
    Project<Time>* project = plan.GetProjectList().Front();
    ProjectActivity<Time>* activity = project->GetActivities().Front();
    auto* projects = dynamic_cast<ProjectListDialog*>(document->Projects().GetDialog());
    ASSERT_NE(projects, nullptr);
    // What the list shows now, and what it shows when it draws itself anew.
    const auto listShown = [projects] {
        // Pending messages run first, so the first picture holds what the change itself caused to
        // be redrawn. The second follows a forced redraw; a difference means the list was showing
        // something out of date.
        RunPendingMessages();
        QWidget* box = WindowTable::Instance().Find(projects->GetList().GetSafeHwnd())->widget;
        const QImage shown = box->grab().toImage();
        projects->GetList().InvalidateBox();
        RunPendingMessages();
        return std::pair{shown, box->grab().toImage()};
    };
    ASSERT_EQ(FirstCells(100), CountedCells());
    const int planned = project->GetPlannedDays();

    // The test owns the qualification and passes the handle a bare pointer, so it must outlive the
    // editor, which is declared after it and destroyed before it.
    auto competence = std::make_unique<Qualification>(40, 1, "Welder", "We");
    RequirementEditor<Time> editor(activity);
    editor.GetHandles().push_back(std::make_unique<PACreateCompetenceRequirementHandle>(competence.get()));
    editor.Apply();
    RunPendingMessages();
    // One person more on each of two bars, on the 11th and the 12th, makes two planned days more.
    ASSERT_EQ(project->GetPlannedDays(), planned + 2);
    const std::vector<std::string> added = CountedCells();
    EXPECT_EQ(FirstCells(100), added) << "added";
    auto [shown, fresh] = listShown();
    EXPECT_TRUE(shown == fresh) << "the project row after the add";

    GetUndoRegistry().Undo(&plan);
    RunPendingMessages();
    ASSERT_EQ(project->GetPlannedDays(), planned);
    // Shows that Undo changed the plan's own count, so the pane's match below is not with the old
    // figures.
    EXPECT_NE(CountedCells(), added);
    EXPECT_EQ(FirstCells(100), CountedCells()) << "undone";
    std::tie(shown, fresh) = listShown();
    EXPECT_TRUE(shown == fresh) << "the project row after Undo";

    GetUndoRegistry().Redo(&plan);
    RunPendingMessages();
    EXPECT_EQ(FirstCells(100), added) << "redone";
    std::tie(shown, fresh) = listShown();
    EXPECT_TRUE(shown == fresh) << "the project row after Redo";
    // The plan is closed while the qualification still exists, since that is destroyed when the
    // test body ends, before TearDown.
    ClosePlan();
    RunPendingMessages();
}
} // namespace
