#pragma once

#include "PlanPanesFixture.h"

#include "allocation/CreateAllocateCommand.h"
#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "app/shell/CommandIds.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/plan/PlanRegister.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Decorator.h"
#include "graphics/decision-points/AddDecisionPointCommand.h"
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowTable.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/TogglePertModeEvent.h"

#include <QImage>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The stored plan of the panes tests over four years from Monday 4 March 2024, weekends off, and in
// the first weeks of 2026 a PERT project on the first task row: two activities with a constraint
// between them, the second showing a decision point, and an Abe the week after; the employees on
// duty in that first week, allocated to the activities; an activity of no project beside them.
// Over the months after, long enough to show as wide bars at every resolution, the project's
// activity and Abe on the third row and another activity of no project. The panes show six
// columns at each resolution, so that they scroll by one column, several and a page.
class YearsPlanTest : public PlanPanesTest
{
protected:
    using Days = Range<Day<Time>>;

    void SetUp() override
    {
        PlanPanesTest::SetUp();
        row = std::make_unique<PlanID>(0, "Years", Range<Time>(Date(2024, 3, 4), Date(2028, 1, 3)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        // The teams ask for no competence: every task row takes every activity of a dragged project.
        threshold_ = GetProjectOptions().GetMatchingThreshold();
        GetProjectOptions().SetMatchingThreshold(0);
        // Every step of the set-up and of the test stays in the history.
        depth_ = GetUndoRegistry().GetDepth();
        SetUndoDepth(100);
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        StoreAndReopenPlan();
        GetDutyModeManager();
        widths_ = {Activities()->GetColumnWidth(), Duties()->GetColumnWidth()};
        ActualPlan& plan = *GetActualPlan();
        taskRow = plan.GetActivitySchema().Front();
        for (auto* dutyRow : plan.GetDutySchema())
            for (int day = 5; day <= 9; ++day)
                DoCommand(new AddPlanItemCommand<Resource, Task, Time>(
                    dutyRow, Range<Time>(Date(2026, 1, day, 7), Date(2026, 1, day, 15)),
                    dutyRow->GetItem()->GetPerson()->GetRequirements(), nullptr));
        // Activities of no project on the second task row: from 8 to 16 on Tuesday 6 January, and
        // over February and March, wide enough for a move zone at every resolution.
        auto* otherRow = plan.GetActivitySchema().At(1);
        for (const Range<Time>& period : {Range<Time>(Date(2026, 1, 6, 8), Date(2026, 1, 6, 16)),
                                          Range<Time>(Date(2026, 2, 2, 8), Date(2026, 3, 30, 16))})
            DoCommand(new AddPlanItemCommand<Task, Resource, Time>(
                otherRow, period, otherRow->GetItem()->GetTypeEntries(), nullptr));
        project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars("Harbour");
        plan.GetProjectList().Append(project);
        first = AddActivity(January(5, 7));
        second = AddActivity(January(8, 10));
        DoCommand(new AddProjectActivityAbeCommand<Time>(taskRow, project, January(12, 17), 3));
        // On the third task row an activity over February and March and an Abe after it.
        auto* thirdRow = plan.GetActivitySchema().At(2);
        DoCommand(new AddProjectActivityCommand<Time>(
            thirdRow, project, Days(Day<Time>(Date(2026, 2, 2)), Day<Time>(Date(2026, 3, 28))), 0));
        DoCommand(new AddProjectActivityAbeCommand<Time>(
            thirdRow, project, Days(Day<Time>(Date(2026, 4, 6)), Day<Time>(Date(2026, 5, 30))), 30));
        auto* link = new ProjectCompositeCommand<Time>(project, PlanKeyOf(PlanInstanceOf(&plan)));
        link->Add(new CreateConstraintCommand<Time>(first, second, 0, 5));
        DoCommand(link);
        DoCommand(new AddDecisionPointCommand<Time>(new DecisionPoint<Time>(
            0, second,
            Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(2, 0, 0, 0)), Day<TimeSpan>(TimeSpan(1, 0, 0, 0))))));
        CreateAllocateCommand();
        PublishEvent(new ProjectSelectedEvent(project));
        PublishEvent(new TogglePertModeEvent);
        RunPendingMessages();
        ShowResolution(0);
    }
    void TearDown() override
    {
        ResetKeyStates();
        PublishEvent(new TogglePertModeEvent);
        PublishEvent(new ProjectSelectedEvent(nullptr));
        Activities()->SetColumnWidth(widths_.at(0));
        Duties()->SetColumnWidth(widths_.at(1));
        ResolutionManager::Instance().SetResolution(previous_);
        GetProjectOptions().SetMatchingThreshold(threshold_);
        SetUndoDepth(depth_);
        RunPendingMessages();
        PlanPanesTest::TearDown();
    }

    static Days January(int from, int to)
    {
        return Days(Day<Time>(Date(2026, 1, from)), Day<Time>(Date(2026, 1, to)));
    }
    ProjectActivity<Time>* AddActivity(const Days& days)
    {
        auto* add = new AddProjectActivityCommand<Time>(taskRow, project, days, 0);
        DoCommand(add);
        return add->GetActivity();
    }

    // The resolution of the index (1, 7, 28 or 91 days), six columns in sight with the project's
    // first day in the first of them, and the second activity showing its decision point; each
    // change of resolution builds the panes again.
    void ShowResolution(std::size_t index)
    {
        ResolutionManager& resolutions = ResolutionManager::Instance();
        resolutions.SetResolution(resolutions.GetResolutions().at(index));
        for (IPlanView* pane : Panes())
            pane->Refresh();
        RunPendingMessages();
        ExpandDutyRows();
        for (IPlanView* pane : Panes()) {
            RECT cells{};
            pane->GetCellAreaRect(cells);
            pane->SetColumnWidth((cells.right - cells.left) / 6);
        }
        RunPendingMessages();
        ShowFirstColumn(ProjectColumn());
        if (PlanProjectGraphic* bar = BarOf(second); bar && !bar->ShowsDecisionPoints()) {
            MenuToggleShowDecisionPointsCommand<Time>(bar, 0).Execute();
            RunPendingMessages();
        }
        for (CWnd* pane : Windows())
            pane->UpdateWindow();
    }
    // Every employee row but the first open, so that their duties show their pieces on lines of
    // their own; the first shows each duty as one bar.
    void ExpandDutyRows()
    {
        bool first = true;
        ForEachRow(*Duties(), [&](PlanItemRep& rep, int) {
            if (!std::exchange(first, false) && rep.GetCollapsedHandler().IsCollapsed())
                rep.ToggleCollapsed();
        });
        RunPendingMessages();
    }
    // The column that holds the project's first day.
    int ProjectColumn() const
    {
        const int days = Date(2026, 1, 5).DayNumber() - row->period.From().DayNumber();
        return days / CurrentResolutionDays();
    }
    // Both panes, which scroll together, with the column first in sight and painted whole.
    void ShowFirstColumn(int column)
    {
        Activities()->SetFirstColumn(column);
        Activities()->SyncLinkedGrids();
        RunPendingMessages();
        Repaint();
    }
    void Repaint()
    {
        for (CWnd* pane : Windows()) {
            pane->InvalidateRect(nullptr, TRUE);
            pane->UpdateWindow();
        }
    }
    std::vector<IPlanView*> Panes() const { return {Activities(), Duties()}; }
    std::vector<CWnd*> Windows() const { return {Activities(), Duties()}; }

    // The bar of the activity in the activity pane.
    PlanProjectGraphic* BarOf(ProjectActivity<Time>* activity) const
    {
        PlanProjectGraphic* found = nullptr;
        ForEachGraphic(*Activities(), [&](Graphic& graphic, int) {
            if (auto* bar = dynamic_cast<PlanProjectGraphic*>(&graphic);
                bar && bar->GetActivity() == activity)
                found = bar;
        });
        return found;
    }
    // Every row in sight, from the top, with its grid row.
    template <class Each> static void ForEachRow(IPlanView& pane, Each each)
    {
        RECT cells{};
        pane.GetCellAreaRect(cells);
        int last = 0;
        for (LONG y = cells.top + 1; y < cells.bottom; y += 3) {
            POINT point{cells.left + 2, y};
            const int gridRow = pane.ClientToRow(point);
            if (gridRow <= 0 || gridRow == last) continue;
            last = gridRow;
            if (auto* rep = reinterpret_cast<PlanItemRep*>(pane.GetRowData(gridRow))) each(*rep, gridRow);
        }
    }
    // Every graphic of the rows in sight, with the grid row it is in.
    template <class Each> static void ForEachGraphic(IPlanView& pane, Each each)
    {
        ForEachRow(pane, [&](PlanItemRep& rep, int gridRow) {
            if (rep.GetPicture()) Walk(*rep.GetPicture(), gridRow, each);
        });
    }
    template <class Each> static void Walk(Graphic& graphic, int gridRow, Each& each)
    {
        each(graphic, gridRow);
        if (auto* decorator = dynamic_cast<Decorator*>(&graphic)) {
            if (decorator->GetInner()) Walk(*decorator->GetInner(), gridRow, each);
            return;
        }
        for (Graphic* child : graphic.GetChildren())
            Walk(*child, gridRow, each);
    }

    // The pane's cells as they are shown.
    static QImage Pixels(IPlanView& pane)
    {
        RECT cells{};
        pane.GetCellAreaRect(cells);
        const QRect area(cells.left, cells.top, cells.right - cells.left, cells.bottom - cells.top);
        return WindowTable::Instance().Find(pane.GetWindow()->m_hWnd)->backing.copy(area);
    }

    PlanSchemaRow<Task, Resource, Time>* taskRow = nullptr;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* first = nullptr;
    ProjectActivity<Time>* second = nullptr;

private:
    Resolution* previous_ = nullptr;
    std::vector<int> widths_;
    int threshold_ = 0;
    unsigned depth_ = 0;
};
