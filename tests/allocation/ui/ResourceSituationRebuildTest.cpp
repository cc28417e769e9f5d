#include "SituationPaneFixture.h"

#include "UseResolution.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "app/ColorChangedEvent.h"
#include "app/settings/Options.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "core/events/EventBus.h"
#include "core/events/ModifiedEvent.h"
#include "core/events/VacanciesChangedEvent.h"
#include "core/framework/Command.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/SimulatedInput.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/planview/ResourceSituation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using DutyItem = PlanItem<Resource, Task, Time>;

// Marks a duty as over a vacancy without announcing it, as a silent change of the plan would.
class SilentAbsenceCommand : public Command
{
public:
    SilentAbsenceCommand(ActualPlan* plan, DutyItem* duty) : Command(PlanKeyOf(plan)), duty_(duty) {}
    int Do() override { return duty_->SetVacancyConflict(1), 1; }
    void Undo() override { duty_->SetVacancyConflict(0); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DutyItem* duty_;
};

// Two weeks from Monday 4 March: on every day one activity asking for one person and one duty of
// Anna; Jon works on Monday 11 as well.
class ResourceSituationRebuildTest : public SituationPaneTest
{
protected:
    void StoreFortnight(int fromDay = 4, int toDay = 18)
    {
        StorePlan(fromDay, toDay, [this, fromDay, toDay](ActualPlan& plan) {
            for (int day = fromDay; day < toDay; ++day) {
                Activity(plan, 0, March(day, 8), March(day, 16));
                Duty(plan, 0, March(day, 8), March(day, 16));
            }
            if (fromDay <= 11 && 11 < toDay) Duty(plan, 1, March(11, 8), March(11, 16));
        });
    }
    static int Supply() { return GetResourceSituation().GetTotalSupply(); }
    static DutyItem* AnnasDuty(int day)
    {
        auto* row = GetActualPlan()->GetDutySchema().At(0);
        return row->LowerBound(March(day))->second.get();
    }
    bool PrintEnabled(UINT id)
    {
        CTestCmdUI state;
        state.m_nID = id;
        state.DoUpdate(view, TRUE);
        return state.m_bEnabled != 0;
    }
};

TEST_F(ResourceSituationRebuildTest, ResolutionChangesRebuildFiguresAndChartOnlyWhileAPlanIsOpen)
{
    UseResolution(7);
    EXPECT_EQ(view->GetColumnCount(), 0);
    EXPECT_EQ(view->GetChart(), nullptr);
    EXPECT_FALSE(GetResourceSituation().HasData());

    StoreFortnight();
    EXPECT_EQ(view->GetColumnCount(), 2);
    EXPECT_EQ(PaintedColumns().size(), 2u);
    EXPECT_EQ(GetResourceSituation().GetFigures().size(), 2u);
    UseResolution(1);
    EXPECT_EQ(view->GetColumnCount(), 14);
    EXPECT_EQ(PaintedColumns().size(), 14u);
    EXPECT_EQ(GetResourceSituation().GetFigures().size(), 14u);
    EXPECT_EQ(CellTexts().at(7), "1 / 2 / 1");
}

// A plan from Wednesday to Wednesday spans three weeks from the Monday before: every pane has a
// column for each, and so has this one, with the last two days' figures in its last column.
TEST_F(ResourceSituationRebuildTest, AMidWeekPlanKeepsTheColumnOfItsLastDays)
{
    UseResolution(7);
    StoreFortnight(6, 20);
    EXPECT_EQ(view->GetColumnCount(), 3);
    const std::vector<std::string> texts = CellTexts();
    ASSERT_EQ(texts.size(), 3u);
    // Monday 18 and Tuesday 19: two activities and two duties, 2.5 / 5 per working day each.
    EXPECT_EQ(texts.back(), "0 / 0 / 0");
    EXPECT_EQ(GetResourceSituation().Find(March(18)).demand, 2);
}

// However many changes a command announces, the pane rebuilds after it, after its Undo and after its
// Redo; changes announced outside a command, or commands that announce none, leave it as it was.
TEST_F(ResourceSituationRebuildTest, ThePaneFollowsCommandsThatAnnounceChanges)
{
    StoreFortnight();
    ActualPlan* plan = GetActualPlan();
    ASSERT_EQ(Supply(), 15);

    AnnasDuty(5)->SetVacancyConflict(1);
    PublishEvent(new ModifiedEvent);
    EXPECT_EQ(Supply(), 15) << "an announcement outside a command";
    DoCommand(new SilentAbsenceCommand(plan, AnnasDuty(6)));
    EXPECT_EQ(Supply(), 15) << "a command that announces nothing";

    // Mia takes a duty on Thursday 7; the two changes before show with it.
    auto* mia = plan->GetDutySchema().At(2);
    DoCommand(new AddPlanItemCommand<Resource, Task, Time>(mia, Range<Time>(March(7, 8), March(7, 16)),
                                                           people[2]->GetRequirements(), nullptr));
    EXPECT_EQ(Supply(), 14);
    EXPECT_EQ(CellTexts().at(3), "1 / 2 / 1");
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(Supply(), 13);
    EXPECT_EQ(CellTexts().at(3), "1 / 1 / 0");
    GetUndoRegistry().Redo(plan);
    EXPECT_EQ(Supply(), 14);
}

TEST_F(ResourceSituationRebuildTest, ANewVacancyRebuildsThePane)
{
    StoreFortnight();
    ASSERT_EQ(CellTexts().at(7), "1 / 2 / 1");
    const Range<Time> away(March(11), March(12));
    people[0]->GetVacancies().Insert(1, new Vacance(1, away));
    PublishEvent(new VacanciesChangedEvent(away));
    EXPECT_EQ(CellTexts().at(7), "1 / 1 / 0");
    EXPECT_EQ(Supply(), 14);
}

// New colours make a new chart over the figures as they were.
TEST_F(ResourceSituationRebuildTest, ColourChangesRebuildTheChartButNotTheFigures)
{
    StoreFortnight();
    const COLORREF colour = GetOptions().GetResourceDemandColor();
    GetOptions().SetResourceDemandColor(RGB(20, 120, 220));
    AnnasDuty(4)->SetVacancyConflict(1);
    PublishEvent(new ColorChangedEvent);
    EXPECT_EQ(Supply(), 15);
    const auto columns = PaintedColumns();
    ASSERT_FALSE(columns.empty());
    const RECT bar = columns[0]->GetVisual().GetDemandBar();
    const RECT cells = Cells();
    const QColor shown = Grab().pixelColor(static_cast<int>(cells.left + (bar.left + bar.right) / 2),
                                           static_cast<int>(cells.top + (bar.top + bar.bottom) / 2));
    GetOptions().SetResourceDemandColor(colour);
    EXPECT_EQ(shown, QColor(20, 120, 220));
}

TEST_F(ResourceSituationRebuildTest, TheRowFillsThePaneAfterAResize)
{
    view->MoveWindow(0, 0, 1080, 150);
    EXPECT_EQ(view->GetRowLevelCount(), 0) << "no plan, no row";
    StoreFortnight();
    for (int height : {150, 260}) {
        SCOPED_TRACE(height);
        view->MoveWindow(0, 0, 1080, height);
        // Built before its columns bring the scroll bar, the row leaves the bar its room.
        const RECT cells = Cells();
        EXPECT_EQ(view->GetRowHeight(), cells.bottom - cells.top);
        EXPECT_EQ(PaintedColumns().size(), 14u);
    }
}

TEST_F(ResourceSituationRebuildTest, ClosingEmptiesThePaneAndOpeningBuildsItFromTheNewPlan)
{
    const UINT commands[] = {PlanPanePrintCommand, PlanPanePrintDirectCommand, PlanPanePreviewCommand};
    for (UINT id : commands)
        EXPECT_FALSE(PrintEnabled(id)) << id;
    StoreFortnight();
    for (UINT id : commands)
        EXPECT_TRUE(PrintEnabled(id)) << id;

    ClosePlan();
    EXPECT_EQ(view->GetColumnCount(), 0);
    EXPECT_EQ(view->GetRowLevelCount(), 0);
    EXPECT_EQ(view->GetChart(), nullptr);
    EXPECT_FALSE(GetResourceSituation().HasData());
    EXPECT_EQ(GetResourceSituation().GetTotalDemand(), 0);
    for (UINT id : commands)
        EXPECT_FALSE(PrintEnabled(id)) << id;

    // The shorter plan sees the stored activities and duties of its days, and Mia's new duty.
    StorePlan(4, 7, [this](ActualPlan& plan) { Duty(plan, 2, March(6, 8), March(6, 16)); });
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"1 / 1 / 0", "1 / 1 / 0", "1 / 2 / 1"}));
}
} // namespace
