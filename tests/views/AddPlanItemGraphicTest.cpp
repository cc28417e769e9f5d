/*
 * Tests that a visitor built from a plan item appends a bar of the matching type to a row picture,
 * and that its counterpart takes the same bar out again. Rows are laid over plans held in memory,
 * the adding visitor is accepted by one row, and the removing one walks from the view's whole
 * picture. The return value is checked beside the children: 1 when the visitor did its work, 0
 * when it found nothing to do. Project mode lives outside the fixture, so the test that switches
 * it also restores it.
 */
#include "ActivityViewFixture.h"

#include "core/events/EventBus.h"
#include "graphics/bars/AddPlanItemGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/RemovePlanItemGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/HideDecorator.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/ToggleProjectModeEvent.h"

namespace
{
using namespace activity_view;
using model_fixture::Period;

// One plan and one template, each with a single task and a single employee, so index 0 is the only
// row of each kind.
class AddPlanItemGraphicTest : public ActivityViewTest
{
protected:
    // The item's row gets a bar of the item, appended; a row of another kind gets none. Removing
    // deletes that bar and no other, and finds nothing the second time.
    template <class Bar, class Item>
    void AddsAndRemoves(TestPlanView& view, Graphic* row, Graphic* otherKindRow, Item* item, Item* neighbour)
    {
        // The neighbour goes in first, so the later removal has a bar of the same type that it
        // must leave alone.
        AddPlanItemGraphic addNeighbour(neighbour);
        ASSERT_EQ(row->Accept(&addNeighbour), 1);
        AddPlanItemGraphic add(item);
        // A copy, because the other row may already hold the neighbour bar left by an earlier
        // call; comparing with an empty list would then fail.
        const Graphic::Children otherKindBefore = otherKindRow->GetChildren();
        EXPECT_EQ(otherKindRow->Accept(&add), 0);
        EXPECT_EQ(otherKindRow->GetChildren(), otherKindBefore);
        EXPECT_EQ(row->Accept(&add), 1);
        ASSERT_EQ(row->GetChildren().size(), 2u);
        auto* bar = dynamic_cast<Bar*>(row->GetChildren().back());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetItem(), item);
        // Noted before the removal, since the item's own bar must not be touched afterwards.
        Graphic* kept = row->GetChildren().front();

        RemovePlanItemGraphic remove(item);
        // Starting at the view's picture makes the visitor pass the other rows on its way to the
        // bar.
        EXPECT_EQ(view.GetPicture()->AcceptAll(&remove), 1);
        EXPECT_EQ(row->GetChildren(), Graphic::Children{kept});
        EXPECT_EQ(view.GetPicture()->AcceptAll(&remove), 0);
    }

    // The ranges stand before the plans because members are initialised in declaration order and
    // the plans read them.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Range<TimeSpan> weeks{TimeSpan(), TimeSpan(14, 0, 0, 0)};
    TeamPlan<Time> plan{window, 1, 1};
    TeamPlan<TimeSpan> templ{weeks, 1, 1};
};

TEST_F(AddPlanItemGraphicTest, EachKindGoesToItsOwnRowPicture)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* activityRow = AddPlanRow(view, plan.taskRows[0]);
    // An employee row has no task; with null the row behaviour hands nothing to structure
    // visitors.
    auto* dutyRow = AddRow<PlanVagtPicture>(view, plan.dutyRows[0], nullptr);
    TemplateActivityPicture* templateRow = AddTemplateRow(view, templ.taskRows[0]);
    auto* templateDutyRow = AddRow<TemplateVagtPicture>(view, templ.dutyRows[0], nullptr);
    const Range<Time> jan = Period(Date(2024, 1, 8), Date(2024, 1, 9));
    const Range<Time> feb = Period(Date(2024, 2, 8), Date(2024, 2, 9));
    const Range<TimeSpan> day1(TimeSpan(1, 0, 0, 0), TimeSpan(2, 0, 0, 0));
    const Range<TimeSpan> day3(TimeSpan(3, 0, 0, 0), TimeSpan(4, 0, 0, 0));

    // The refusing rows are paired so that each differs in one respect: task against employee here
    // and in the last call, plan against template in the two between.
    AddsAndRemoves<PlanActivityGraphic>(view, activityRow, dutyRow, plan.AddItem(0, jan),
                                        plan.AddItem(0, feb));
    AddsAndRemoves<PlanVagtGraphic>(view, dutyRow, templateDutyRow, plan.AddDuty(0, jan),
                                    plan.AddDuty(0, feb));
    AddsAndRemoves<TemplateActivityGraphic>(view, templateRow, activityRow, templ.AddItem(0, day1),
                                            templ.AddItem(0, day3));
    AddsAndRemoves<TemplateVagtGraphic>(view, templateDutyRow, templateRow, templ.AddDuty(0, day1),
                                        templ.AddDuty(0, day3));
}

// In project mode the project bars stand for the items of project activities: such an item's new
// bar is hidden, a plain item's is not, and a hidden bar is still found and removed.
TEST_F(AddPlanItemGraphicTest, ProjectModeHidesTheBarsOfProjectActivityItems)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* row = AddPlanRow(view, plan.taskRows[0]);
    auto* project = new Project<Time>(&plan.plan, &plan.plan.projects);
    plan.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    auto* projectItem = plan.AddItem(0, Period(Date(2024, 1, 8), Date(2024, 1, 9)));
    projectItem->SetProjectActivity(activity);
    auto* plainItem = plan.AddItem(0, Period(Date(2024, 2, 8), Date(2024, 2, 9)));

    struct Case {
        int projectMode;
        PlanItem<Task, Resource, Time>* item;
        bool hidden;
    };
    // The second and third cases each change one thing from the first, the item or the mode, so
    // both are shown to be needed for hiding.
    const Case cases[] = {{1, projectItem, true}, {1, plainItem, false}, {0, projectItem, false}};
    // The project list's switch is the one way to turn the mode.
    const auto setMode = [](int on) {
        // The event flips the mode, so publishing it when the mode is already right would turn it
        // the wrong way. Starting from 0, the cases publish once, not at all, then once.
        if (IsProjectMode() != on) PublishEvent(new ToggleProjectModeEvent);
    };
    const int before = IsProjectMode();
    for (const Case& c : cases) {
        setMode(c.projectMode);
        AddPlanItemGraphic add(c.item);
        ASSERT_EQ(row->Accept(&add), 1);
        auto* hide = dynamic_cast<HideDecorator*>(row->GetChildren().back());
        EXPECT_EQ(c.hidden, hide != nullptr) << "project mode " << c.projectMode;
        // Hiding wraps the bar, so the real one is looked for inside the decorator.
        if (hide) {
            EXPECT_NE(dynamic_cast<PlanActivityGraphic*>(hide->GetInner()), nullptr);
        }
        RemovePlanItemGraphic remove(c.item);
        EXPECT_EQ(view.GetPicture()->AcceptAll(&remove), 1);
        // An empty row here means that the last child in the next case is that case's own bar.
        EXPECT_TRUE(row->GetChildren().empty());
    }
    setMode(before);
}
} // namespace
