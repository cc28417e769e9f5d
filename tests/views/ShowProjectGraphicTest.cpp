/*
 * Checks how two visitors, run over a row of bars, hide and show the bars by means of
 * HideDecorator parents. SetUp puts three bars in one row: one for an item tied to a project
 * activity, one for a plain item and one for the activity itself. Switch sends a visitor through
 * that row, and HideDepth then reads the result from each bar's parents. The test runs the modes
 * one after another on the same row, so every step starts from what the step before it left.
 */
#include "graphics/projects/ShowProjectGraphic.h"
#include "ActivityViewFixture.h"
#include "core/projects/Project.h"
#include "graphics/projects/HideDecorator.h"
#include "graphics/projects/HideProjectGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"

#include <gtest/gtest.h>

using namespace activity_view;

namespace
{
// Climbs from the bar's parent and counts decorators until the first parent that isn't one. A
// missing parent also ends the loop, since dynamic_cast of null yields null.
int HideDepth(Graphic* bar)
{
    int depth = 0;
    for (Graphic* g = bar->GetParent(); dynamic_cast<HideDecorator*>(g); g = g->GetParent())
        ++depth;
    return depth;
}

// One row with the item bar of a project activity, the bar of a plain item and the project bar.
class ShowProjectGraphicTest : public ActivityViewTest
{
protected:
    void SetUp() override
    {
        ActivityViewTest::SetUp();
        view = &NewView();
        row = AddPlanRow(*view, plan.taskRows[0]);
        auto* projectItem = plan.AddItem(0, Range<Time>(Date(2024, 3, 4), Date(2024, 3, 5)));
        // This link is the only thing, apart from the dates, that sets the first item apart from
        // the plain one.
        projectItem->SetProjectActivity(&activity);
        auto* plainItem = plan.AddItem(0, Range<Time>(Date(2024, 3, 6), Date(2024, 3, 7)));
        itemBar = new PlanActivityGraphic(projectItem);
        plainBar = new PlanActivityGraphic(plainItem);
        projectBar = new PlanProjectGraphic(&activity);
        for (Graphic* bar : {static_cast<Graphic*>(itemBar), static_cast<Graphic*>(plainBar),
                             static_cast<Graphic*>(projectBar)})
            row->AddChild(bar);
    }
    template <class ModeVisitor> void Switch()
    {
        // A new visitor for each pass, so whatever one pass leaves behind has to be in the row
        // itself.
        ModeVisitor mode;
        row->AcceptAll(&mode);
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    // Members are built in the order they are declared: the plan needs the window, the project the
    // plan, and the activity the project.
    TeamPlan<Time> plan{window, 1, 0};
    Project<Time> project{&plan.plan, &plan.plan.projects};
    ProjectActivity<Time> activity{&project};
    TestPlanView* view = nullptr;
    PlanActivityPicture* row = nullptr;
    PlanActivityGraphic* itemBar = nullptr;
    PlanActivityGraphic* plainBar = nullptr;
    PlanProjectGraphic* projectBar = nullptr;
};
} // namespace

TEST_F(ShowProjectGraphicTest, ProjectModeHidesTheProjectsItemBarsOnceAndOffHidesTheProjectBars)
{
    Switch<ShowProjectGraphic>();
    // The repeat shows that a hidden bar isn't wrapped again; a second decorator would make the
    // depth 2.
    Switch<ShowProjectGraphic>();
    EXPECT_EQ(1, HideDepth(itemBar));
    EXPECT_EQ(0, HideDepth(plainBar));
    EXPECT_EQ(0, HideDepth(projectBar));

    Switch<HideProjectGraphic>();
    EXPECT_EQ(0, HideDepth(itemBar));
    EXPECT_EQ(0, HideDepth(plainBar));
    EXPECT_EQ(1, HideDepth(projectBar));
    // The count stays at three because a decorator stands in the row in place of its bar, not
    // beside it.
    EXPECT_EQ(3u, row->GetChildren().size());

    Switch<ShowProjectGraphic>();
    EXPECT_EQ(1, HideDepth(itemBar));
    EXPECT_EQ(0, HideDepth(projectBar));
}
