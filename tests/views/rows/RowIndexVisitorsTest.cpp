/*
 * Checks two lookups that lead from an activity to the key of a row in a view's picture.
 * ItemIndexOfRow goes by the task the activity or its Abe stands on, while CalculateItemIndex goes
 * by the bar that shows it, and both give -1 when nothing fits. Bars are added by hand in the
 * tests that need them. Since bars are built from activities, the views have to be cleared before
 * the activities go.
 */
#include "../ActivityViewFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/project-drag/DoCalculateItemIndex.h"
#include "interaction/project-drag/ItemIndexOf.h"

namespace
{
using namespace activity_view;

// A plan of three tasks of which the view shows the first and the last.
class RowIndexVisitorsTest : public ActivityViewTest
{
protected:
    void SetUp() override
    {
        ActivityViewTest::SetUp();
        view = &NewView();
        first = AddPlanRow(*view, plan.taskRows[0]);
        // Task 1 gets no row, which is what the case of the hidden activity relies on.
        last = AddPlanRow(*view, plan.taskRows[2]);
    }
    // The bars go before what they show.
    void TearDown() override
    {
        ActivityViewTest::TearDown();
        views.clear();
        // Comes after the views are cleared, because a bar in them may have been built from this
        // Abe. The project and the plan are members and are destroyed only after TearDown.
        abe.reset();
    }
    // Gives the project an activity with a single one-day item on the task: day 4 yields 4 to 5
    // March. The plan ends on 29 March, so a day from 1 to 28 keeps the item inside it.
    ProjectActivity<Time>* ActivityOn(int task, int day)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        activity->AddPlanItem(plan.AddItem(task, Range<Time>(Date(2024, 3, day), Date(2024, 3, day + 1))));
        return activity;
    }

    TeamPlan<Time> plan{Range<Time>(Date(2024, 3, 1), Date(2024, 3, 29)), 3, 0};
    // Declared after plan because it is built from pointers into it; members are destroyed in
    // reverse order, so the project goes first.
    Project<Time> project{&plan.plan, &plan.plan.projects};
    CountingPlanView* view = nullptr;
    PlanActivityPicture* first = nullptr;
    PlanActivityPicture* last = nullptr;
    std::unique_ptr<ProjectActivityAbe<Time>> abe;
};

TEST_F(RowIndexVisitorsTest, TheRowOfAnActivityIsTheRowPictureOfItsTaskOrOfItsAbe)
{
    ProjectActivity<Time>* shown = ActivityOn(2, 4);
    ProjectActivity<Time>* hidden = ActivityOn(1, 5);
    // The Abe is made from the activity whose own task has no row, so a key can only come from the
    // Abe's task row 0.
    abe = std::make_unique<ProjectActivityAbe<Time>>(hidden, plan.taskRows[0]);
    ASSERT_NE(first->GetItemKey(), last->GetItemKey());

    struct Case {
        const char* what;
        ProjectActivity<Time>* activity;
        int index;
    };
    const Case cases[] = {
        {"its task row is shown", shown, last->GetItemKey()},
        {"its task row is not shown", hidden, -1},
        {"an Abe stands in its own row", abe.get(), first->GetItemKey()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemIndexOfRow(view->GetPicture(), c.activity), c.index) << c.what;
}

TEST_F(RowIndexVisitorsTest, TheRowOfAnActivitysBarIsWhereTheBarStands)
{
    ProjectActivity<Time>* barred = ActivityOn(2, 4);
    ProjectActivity<Time>* unbarred = ActivityOn(2, 6);
    abe = std::make_unique<ProjectActivityAbe<Time>>(barred, plan.taskRows[0]);
    last->AddChild(NewPlanProjectGraphic(barred));
    first->AddChild(NewPlanProjectAbeGraphic(abe.get()));

    EXPECT_EQ(CalculateItemIndex(view->GetPicture(), barred), last->GetItemKey());
    // The activity's task 2 does have a row, so a lookup by task would give the key of last; -1
    // shows that only a bar counts.
    EXPECT_EQ(CalculateItemIndex(view->GetPicture(), unbarred), -1) << "no bar shows it";
    EXPECT_EQ(CalculateItemIndex<Time>(view->GetPicture(), abe.get()), first->GetItemKey())
        << "the Abe's own bar";
}

// In a template window the first bar of the activity met in the walk decides.
TEST_F(RowIndexVisitorsTest, InATemplateTheFirstBarOfTheActivityDecides)
{
    TeamPlan<TimeSpan> templ{Range<TimeSpan>(TimeSpan(), TimeSpan(28, 0, 0, 0)), 2, 0};
    Project<TimeSpan> templateProject{&templ.plan, &templ.plan.projects};
    ProjectActivity<TimeSpan> activity{&templateProject};
    CountingPlanView& window = NewView();
    TemplateActivityPicture* upper = AddTemplateRow(window, templ.taskRows[0]);
    TemplateActivityPicture* lower = AddTemplateRow(window, templ.taskRows[1]);
    lower->AddChild(NewTemplateProjectGraphic(&activity));
    EXPECT_EQ(CalculateItemIndex(window.GetPicture(), &activity), lower->GetItemKey());
    // Now both rows hold a bar of the activity. The upper bar was added later, but its row is met
    // first, so the answer moves from lower to upper.
    upper->AddChild(NewTemplateProjectGraphic(&activity));
    EXPECT_EQ(CalculateItemIndex(window.GetPicture(), &activity), upper->GetItemKey());
    // The local activity is destroyed when this body ends, before the fixture's own TearDown runs,
    // so the views are cleared here already. The base TearDown therefore runs twice in this test.
    ActivityViewTest::TearDown();
    views.clear(); // the bars go before the activity
}
} // namespace
