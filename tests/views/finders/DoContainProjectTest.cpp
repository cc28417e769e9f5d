/*
 * Bars of known projects are placed on rows of a view, and two finders are sent over the picture.
 * DoContainProject gathers the keys of all rows showing a project and lets the walk run to its
 * end, while DoContainProjectActivity looks for one activity and stops at its row. Both write
 * their result into a variable owned by the caller.
 */
#include "../ActivityViewFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "views/finders/DoContainProject.h"
#include "views/finders/DoContainProjectActivity.h"

namespace
{
using namespace activity_view;

// The members are declared in order of dependence: the projects point into the plan and the
// activities point to the projects, so they must be built in this order and destroyed in reverse.
class DoContainProjectTest : public ActivityViewTest
{
protected:
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan{window, 3, 0};
    Project<Time> project{&plan.plan, &plan.plan.projects};
    Project<Time> otherProject{&plan.plan, &plan.plan.projects};
    // Activities a and b share one project; c belongs to the other and serves as the bar that must
    // not match.
    ProjectActivity<Time> a{&project}, b{&project}, c{&otherProject};
};

// Row 0 holds two bars of the project, row 1 none of it, row 2 one.
TEST_F(DoContainProjectTest, ListsEachRowWithABarOfTheProjectOnce)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* row0 = AddPlanRow(view, plan.taskRows[0]);
    PlanActivityPicture* row1 = AddPlanRow(view, plan.taskRows[1]);
    PlanActivityPicture* row2 = AddPlanRow(view, plan.taskRows[2]);
    row0->AddChild(new PlanProjectGraphic(&a));
    row0->AddChild(new PlanProjectGraphic(&b));
    row1->AddChild(new PlanProjectGraphic(&c));
    row2->AddChild(new PlanProjectGraphic(&b));

    RowKeyList keys;
    DoContainProject collect(&project, keys);
    // The result stays 0 because a match must not end the walk; otherwise row 2 would be missed.
    EXPECT_EQ(view.GetPicture()->AcceptAll(&collect), 0);
    // Row 0 matches through both a and b, yet its key appears once, and the keys follow the row
    // order.
    EXPECT_EQ(keys, (RowKeyList{row0->GetItemKey(), row2->GetItemKey()}));

    RowKeyList none;
    // This project has no activity and so no bar in the view.
    Project<Time> empty(&plan.plan, &plan.plan.projects);
    DoContainProject nothing(&empty, none);
    view.GetPicture()->AcceptAll(&nothing);
    EXPECT_TRUE(none.empty());
}

// A template project is looked for on template rows only.
TEST_F(DoContainProjectTest, TemplateProjectIsFoundOnTemplateRows)
{
    TeamPlan<TimeSpan> templ(Range<TimeSpan>(TimeSpan(), TimeSpan(14, 0, 0, 0)), 1, 0);
    Project<TimeSpan> templateProject(&templ.plan, &templ.plan.projects);
    ProjectActivity<TimeSpan> activity(&templateProject);
    CountingPlanView& view = NewView();
    TemplateActivityPicture* row = AddTemplateRow(view, templ.taskRows[0]);
    row->AddChild(new TemplateProjectGraphic(&activity));
    // A plan row in the same view, so each search has a row of the other kind to pass over.
    AddPlanRow(view, plan.taskRows[0])->AddChild(new PlanProjectGraphic(&a));

    RowKeyList keys;
    DoContainProject collect(&templateProject, keys);
    view.GetPicture()->AcceptAll(&collect);
    EXPECT_EQ(keys, RowKeyList{row->GetItemKey()});
    RowKeyList planKeys;
    DoContainProject planCollect(&project, planKeys);
    view.GetPicture()->AcceptAll(&planCollect);
    // The plan's project is found on its single plan row; the template row adds nothing.
    EXPECT_EQ(planKeys.size(), 1u);
}

// The activity's row is the one with its plain bar; a row showing it as an Abe does not count.
TEST_F(DoContainProjectTest, ActivityIsFoundByItsPlainBarOnly)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* abeRow = AddPlanRow(view, plan.taskRows[0]);
    PlanActivityPicture* plainRow = AddPlanRow(view, plan.taskRows[1]);
    // Activity b is shown twice: as an Abe on the first row and as a plain bar on the second.
    ProjectActivityAbe<Time> abeOfB(&b, plan.taskRows[0]);
    ProjectActivityAbe<Time> abeOfC(&c, plan.taskRows[0]);
    abeRow->AddChild(new PlanProjectAbeGraphic(&abeOfB));
    abeRow->AddChild(new PlanProjectAbeGraphic(&abeOfC));
    plainRow->AddChild(new PlanProjectGraphic(&a));
    plainRow->AddChild(new PlanProjectGraphic(&b));

    struct Case {
        ProjectActivity<Time>* activity;
        int key;
    };
    // The Abe row comes first in the walk, so finding b on the second row proves it was passed
    // over. Activity c has only an Abe bar, and asking for the Abe object itself finds nothing
    // either.
    for (const Case& k : {Case{&b, plainRow->GetItemKey()}, Case{&c, -1}, Case{&abeOfC, -1}}) {
        int key = -1;
        DoContainProjectActivity find(k.activity, key);
        // A hit ends the walk with 1; a miss runs through with 0 and leaves the key at -1.
        EXPECT_EQ(view.GetPicture()->AcceptAll(&find), k.key == -1 ? 0 : 1);
        EXPECT_EQ(key, k.key);
    }
}
} // namespace
