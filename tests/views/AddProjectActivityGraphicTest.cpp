/*
 * Tests the visitors that put project activity graphics into row pictures: the bar itself,
 * decision point and constraint markers, the split graphic and the overtime wrapper. Each is sent
 * to a row or through the view's whole picture, and both its return value and the place where the
 * graphic landed are checked. One activity can have a plain bar and an Abe bar in the same row,
 * and much of the checking is about which of them is taken: some visitors stop at the first bar
 * met, others pass over the Abe bar. The helpers leave out a bar's caption so that counts cover
 * only what was added.
 */
#include "ActivityViewFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "graphics/absolute-constraints/AddAbsoluteConstraintGraphic.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/absolute-constraints/RemoveAbsoluteConstraintGraphic.h"
#include "graphics/decision-points/AddPlanDecisionPointGraphic.h"
#include "graphics/decision-points/AddTemplateDecisionPointGraphic.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/RemovePlanDecisionPointGraphic.h"
#include "graphics/decision-points/RemoveTemplateDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/gestures/AddAssignOvertimeGraphic.h"
#include "graphics/gestures/AddSplitPlanProjectActivityGraphic.h"
#include "graphics/gestures/AddSplitTemplateProjectActivityGraphic.h"
#include "graphics/gestures/AssignOvertimeGraphic.h"
#include "graphics/gestures/SplitPlanProjectActivityGraphic.h"
#include "graphics/gestures/SplitTemplateProjectActivityGraphic.h"
#include "graphics/projects/AddProjectActivityGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProjectTextGraphic.h"
#include "graphics/projects/RemoveProjectActivityGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "graphics/selection/SelectionHandler.h"

namespace
{
using namespace activity_view;

// A bar's children besides its caption.
Graphic::Children Markers(Graphic* parent)
{
    // The list is built anew on each call, so a check made after another visitor has run must call
    // this again.
    Graphic::Children markers;
    for (Graphic* child : parent->GetChildren())
        if (!dynamic_cast<ProjectTextGraphic*>(child)) markers.push_back(child);
    return markers;
}

// The single child as a T, or null when there is none, more than one, or one of another type, so
// one check covers both count and type. A project bar's caption is not counted: a bar with a
// caption and one split graphic yields the split graphic. For a row, all children count.
template <class T> T* Only(Graphic* parent)
{
    const Graphic::Children markers =
        dynamic_cast<ProjectGraphicBase*>(parent) ? Markers(parent) : parent->GetChildren();
    return markers.size() == 1 ? dynamic_cast<T*>(markers.front()) : nullptr;
}

// One plan activity with a plain bar and a bar of its Abe in one row, in the order a case asks.
class AddProjectActivityGraphicTest : public ActivityViewTest
{
protected:
    // The base comes first because it creates the frame that NewView needs as a parent.
    void SetUp() override
    {
        ActivityViewTest::SetUp();
        view = &NewView();
        row = AddPlanRow(*view, plan.taskRows[0]);
    }
    // Appends a new pair of bars and points the two members at them. It does not clear the row, so
    // a test that calls it again must empty the row first.
    void Show(bool abeFirst)
    {
        plain = new PlanProjectGraphic(&activity);
        abeBar = new PlanProjectAbeGraphic(&abe);
        row->AddChild(abeFirst ? static_cast<Graphic*>(abeBar) : plain);
        row->AddChild(abeFirst ? static_cast<Graphic*>(plain) : abeBar);
    }

    // The order matters: each member below is built from the address of an earlier one, from
    // window through plan, project and activity to abe.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan{window, 1, 0};
    Project<Time> project{&plan.plan, &plan.plan.projects};
    ProjectActivity<Time> activity{&project};
    ProjectActivityAbe<Time> abe{&activity, plan.taskRows[0]};
    TestPlanView* view = nullptr;
    PlanActivityPicture* row = nullptr;
    // Both stay null until Show is called; tests that add their own bars do not use them.
    PlanProjectGraphic* plain = nullptr;
    PlanProjectAbeGraphic* abeBar = nullptr;
};

TEST_F(AddProjectActivityGraphicTest, AddsTheBarAndRemovesThePlainBarOnly)
{
    AddProjectActivityGraphic add(&activity);
    EXPECT_EQ(row->Accept(&add), 1);
    auto* bar = Only<PlanProjectGraphic>(row);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetActivity(), &activity);
    // A bar of the same activity but of the other type, which the removal has to tell from the
    // plain one.
    auto* abeOnly = new PlanProjectAbeGraphic(&abe);
    row->AddChild(abeOnly);
    RemoveProjectActivityGraphic remove(&activity);
    EXPECT_EQ(view->GetPicture()->AcceptAll(&remove), 1);
    EXPECT_EQ(row->GetChildren(), Graphic::Children{abeOnly});
    // Nothing is found now, although the activity's Abe bar is still in the row.
    EXPECT_EQ(view->GetPicture()->AcceptAll(&remove), 0);

    TeamPlan<TimeSpan> templ(Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0)), 1, 0);
    Project<TimeSpan> templateProject(&templ.plan, &templ.plan.projects);
    ProjectActivity<TimeSpan> templateActivity(&templateProject);
    TemplateActivityPicture* templateRow = AddTemplateRow(*view, templ.taskRows[0]);
    AddProjectActivityGraphic addTemplate(&templateActivity);
    // The plan row refuses a template activity, so the visitor can meet both kinds of row in one
    // view.
    EXPECT_EQ(row->Accept(&addTemplate), 0);
    EXPECT_EQ(templateRow->Accept(&addTemplate), 1);
    ASSERT_NE(Only<TemplateProjectGraphic>(templateRow), nullptr);
    RemoveProjectActivityGraphic removeTemplate(&templateActivity);
    EXPECT_EQ(view->GetPicture()->AcceptAll(&removeTemplate), 1);
    EXPECT_TRUE(templateRow->GetChildren().empty());
}

// Markers go on the plain bar, a decision point's only while the bar shows them; the Abe bar of
// the activity met first ends the walk without one.
TEST_F(AddProjectActivityGraphicTest, MarkersGoOnThePlainBarUnlessTheAbeBarComesFirst)
{
    for (const bool abeFirst : {false, true}) {
        // Without this the second pass would meet the first pass's bars before its own, and the
        // order under test would be wrong.
        row->DeleteChildren();
        Show(abeFirst);
        // Both objects last for one pass, and the marker graphics point at them. The plain-first
        // pass removes its markers before it ends, and the other pass creates none.
        DecisionPoint<Time> point(0, &activity, Range<Day<TimeSpan>>());
        AbsoluteConstraint<Time> constraint(0, &activity, Date(2024, 3, 1), Date(2024, 3, 8));
        AddPlanDecisionPointGraphic addPoint(&point);
        // The 1 says that the walk was ended by a bar of the activity, not that a marker was
        // added, so the children have to be checked as well.
        EXPECT_EQ(view->GetPicture()->AcceptAll(&addPoint), 1)
            << "the bar with its points hidden ends the walk";
        EXPECT_TRUE(Markers(plain).empty());
        // Points start hidden, so one toggle shows them. The same visitor is then sent a second
        // time.
        plain->ToggleDecisionPoints();
        AddAbsoluteConstraintGraphic addConstraint(&constraint);
        EXPECT_EQ(view->GetPicture()->AcceptAll(&addPoint), 1);
        EXPECT_EQ(view->GetPicture()->AcceptAll(&addConstraint), 1);
        EXPECT_TRUE(abeBar->GetChildren().empty());
        // Both walks answered 1, yet neither bar got a marker, so there is nothing to remove in
        // this order.
        if (abeFirst) {
            EXPECT_TRUE(Markers(plain).empty());
            continue;
        }
        // Markers stand in the order their visitors were sent, the point at index 0 and the
        // constraint at 1; the size check guards both indexes.
        ASSERT_EQ(Markers(plain).size(), 2u);
        EXPECT_EQ(dynamic_cast<PlanDecisionPointGraphic*>(Markers(plain)[0])->GetDecisionPoint(), &point);
        EXPECT_EQ(dynamic_cast<PlanAbsoluteConstraintGraphic*>(Markers(plain)[1])->GetConstraint(),
                  &constraint);
        RemovePlanDecisionPointGraphic removePoint(&point);
        RemoveAbsoluteConstraintGraphic removeConstraint(&constraint);
        EXPECT_EQ(view->GetPicture()->AcceptAll(&removePoint), 1);
        EXPECT_EQ(view->GetPicture()->AcceptAll(&removeConstraint), 1);
        EXPECT_TRUE(Markers(plain).empty());
        // The plain bar is still there, so the 0 is about the missing marker and not about the
        // bar.
        EXPECT_EQ(view->GetPicture()->AcceptAll(&removePoint), 0);
    }
}

TEST_F(AddProjectActivityGraphicTest, TemplateDecisionPointGoesOnTheTemplateBar)
{
    TeamPlan<TimeSpan> templ(Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0)), 1, 0);
    Project<TimeSpan> templateProject(&templ.plan, &templ.plan.projects);
    ProjectActivity<TimeSpan> templateActivity(&templateProject);
    TemplateActivityPicture* templateRow = AddTemplateRow(*view, templ.taskRows[0]);
    // Added by hand, so the test depends on the decision point visitors alone.
    auto* bar = new TemplateProjectGraphic(&templateActivity);
    templateRow->AddChild(bar);
    DecisionPoint<TimeSpan> point(0, &templateActivity, Range<Day<TimeSpan>>());
    AddTemplateDecisionPointGraphic add(&point);
    // As on a plan bar, hidden points still end the walk with 1 and add nothing.
    EXPECT_EQ(view->GetPicture()->AcceptAll(&add), 1);
    EXPECT_TRUE(Markers(bar).empty()) << "the bar does not show its points";
    bar->ToggleDecisionPoints();
    EXPECT_EQ(view->GetPicture()->AcceptAll(&add), 1);
    ASSERT_NE(Only<TemplateDecisionPointGraphic>(bar), nullptr);
    RemoveTemplateDecisionPointGraphic remove(&point);
    EXPECT_EQ(view->GetPicture()->AcceptAll(&remove), 1);
    EXPECT_TRUE(Markers(bar).empty());
}

// The split graphic goes on the first bar of the activity, plain or Abe.
TEST_F(AddProjectActivityGraphicTest, SplitGraphicGoesOnTheFirstBarOfTheActivity)
{
    for (const bool abeFirst : {false, true}) {
        row->DeleteChildren();
        Show(abeFirst);
        // This visitor is given the row picture as well as the activity, and it walks that row
        // rather than the whole view.
        AddSplitPlanProjectActivityGraphic split(row, &activity);
        EXPECT_EQ(row->AcceptAll(&split), 1);
        // Mirrors the order used in Show, so first is the bar the walk meets first.
        Graphic* first = abeFirst ? static_cast<Graphic*>(abeBar) : plain;
        Graphic* second = abeFirst ? static_cast<Graphic*>(plain) : abeBar;
        ASSERT_NE(Only<SplitPlanProjectActivityGraphic>(first), nullptr);
        EXPECT_EQ(Only<SplitPlanProjectActivityGraphic>(first)->GetActivity(), &activity);
        // The walk must stop after one bar; a split graphic on both would show up here.
        EXPECT_TRUE(Markers(second).empty());
    }
    TeamPlan<TimeSpan> templ(Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0)), 1, 0);
    Project<TimeSpan> templateProject(&templ.plan, &templ.plan.projects);
    ProjectActivity<TimeSpan> templateActivity(&templateProject);
    ProjectActivityAbe<TimeSpan> templateAbe(&templateActivity, templ.taskRows[0]);
    TemplateActivityPicture* templateRow = AddTemplateRow(*view, templ.taskRows[0]);
    // The template row gets an Abe bar and no plain one, which shows that an Abe bar alone is
    // enough to carry the split graphic.
    auto* templateAbeBar = new TemplateProjectAbeGraphic(&templateAbe);
    templateRow->AddChild(templateAbeBar);
    AddSplitTemplateProjectActivityGraphic split(templateRow, &templateActivity);
    EXPECT_EQ(templateRow->AcceptAll(&split), 1);
    EXPECT_NE(Only<SplitTemplateProjectActivityGraphic>(templateAbeBar), nullptr);
}

// The plain bar is wrapped where it stands and the selection ends; the bar is still found.
TEST_F(AddProjectActivityGraphicTest, OvertimeWrapsThePlainBarInPlace)
{
    // The Abe bar takes index 0 and the plain bar index 1, so a visitor that took the first bar,
    // as the split one does, would wrap the wrong one.
    Show(true);
    // Makes the view the selection's view first, so that the null found after the visit shows a
    // selection that was ended.
    SelectionHandler::Instance().Select(view, nullptr);
    AddAssignOvertimeGraphic overtime(row, &activity);
    EXPECT_EQ(row->AcceptAll(&overtime), 1);
    EXPECT_EQ(SelectionHandler::Instance().GetSelectionView(), nullptr);
    // Still two children: the wrapper replaces the plain bar in the row's list and is not added
    // beside it.
    ASSERT_EQ(row->GetChildren().size(), 2u);
    auto* wrapper = dynamic_cast<AssignOvertimeGraphic*>(row->GetChildren()[1]);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetInner(), plain);
    EXPECT_EQ(wrapper->GetActivity(), &activity);
    // The bar now sits one level deeper but must still report the key of its row.
    EXPECT_EQ(plain->GetItemKey(), row->GetItemKey());
    RemoveProjectActivityGraphic remove(&activity);
    // The removal has to look inside the wrapper to find the activity's bar, and the wrapper goes
    // with it, leaving the Abe bar alone in the row.
    EXPECT_EQ(row->AcceptAll(&remove), 1);
    EXPECT_EQ(row->GetChildren(), Graphic::Children{abeBar});
}
} // namespace
