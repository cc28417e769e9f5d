#include "../ActivityViewFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "views/behaviours/AddProjectAbeVisitor.h"
#include "views/behaviours/RemoveProjectAbeVisitor.h"

namespace
{
using namespace activity_view;

class AddProjectAbeVisitorTest : public ActivityViewTest
{
protected:
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan{window, 1, 0};
    TeamPlan<TimeSpan> templ{Range<TimeSpan>(TimeSpan(), TimeSpan(14, 0, 0, 0)), 1, 0};
    Project<Time> project{&plan.plan, &plan.plan.projects};
    ProjectActivity<Time> activity{&project};
    ProjectActivityAbe<Time> abe{&activity, plan.taskRows[0]};
    ProjectActivityAbe<Time> otherAbe{&activity, plan.taskRows[0]};
};

// A plan row gets the Abe's bar; a template row gets none, since only a plan Abe can be given, but
// it ends the walk all the same.
TEST_F(AddProjectAbeVisitorTest, AddsTheBarToPlanRowsOnly)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* row = AddPlanRow(view, plan.taskRows[0]);
    TemplateActivityPicture* templateRow = AddTemplateRow(view, templ.taskRows[0]);
    AddProjectAbeVisitor add(&abe);
    EXPECT_EQ(row->Accept(&add), 1);
    ASSERT_EQ(row->GetChildren().size(), 1u);
    auto* bar = dynamic_cast<PlanProjectAbeGraphic*>(row->GetChildren().front());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetAbe(), &abe);
    EXPECT_EQ(bar->GetItemKey(), row->GetItemKey());
    EXPECT_EQ(templateRow->Accept(&add), 1);
    EXPECT_TRUE(templateRow->GetChildren().empty());
}

// Only the bar of the Abe goes; the plain bar of the activity it shows and other Abes' bars stay.
TEST_F(AddProjectAbeVisitorTest, RemovesOnlyTheBarOfTheAbe)
{
    CountingPlanView& view = NewView();
    PlanActivityPicture* row = AddPlanRow(view, plan.taskRows[0]);
    auto* plain = new PlanProjectGraphic(&activity);
    auto* other = new PlanProjectAbeGraphic(&otherAbe);
    row->AddChild(plain);
    row->AddChild(other);
    row->AddChild(new PlanProjectAbeGraphic(&abe));
    RemoveProjectAbeVisitor remove(&abe);
    EXPECT_EQ(view.GetPicture()->AcceptAll(&remove), 1);
    EXPECT_EQ(row->GetChildren(), (Graphic::Children{plain, other}));
    EXPECT_EQ(view.GetPicture()->AcceptAll(&remove), 0);
}
} // namespace
