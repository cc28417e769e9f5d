/*
 * Checks which bar an AddOffsetFrameVisitor wraps in an OffsetFrame when an activity row and an
 * employee row both show the same pairing. SetUp staffs one item with one duty, so the pairing has
 * two pieces linked by GetPartner, and gives each row a bar for its own piece. Each test hands the
 * visitor a row key and one of the pieces, walks the pictures with AcceptAll, then reads the
 * caller's frame list and the rows' children.
 */
#include "../ActivityViewFixture.h"

#include "graphics/bars/OffsetFrame.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "views/behaviours/AddOffsetFrameVisitor.h"

namespace
{
using namespace activity_view;
using model_fixture::Period;

// An activity row and an employee row showing the two pieces of one pairing, over the same period.
class AddOffsetFrameVisitorTest : public ActivityViewTest
{
protected:
    void SetUp() override
    {
        ActivityViewTest::SetUp();
        CountingPlanView& shown = NewView();
        view = &shown;
        activityRow = AddPlanRow(shown, plan.taskRows[0]);
        dutyRow = AddRow<PlanVagtPicture>(shown, plan.dutyRows[0], nullptr);
        activityPiece = plan.Staff(plan.AddItem(0, period), 0, period);
        activityBar = new PlanActivityAssignmentGraphic(activityPiece);
        activityRow->AddChild(activityBar);
        dutyBar = new PlanVagtAssignmentGraphic(activityPiece->GetPartner());
        dutyRow->AddChild(dutyBar);
    }

    // Order matters here: plan is built from window, so window has to be declared first.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Range<Time> period = Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 14));
    TeamPlan<Time> plan{window, 1, 1};
    TestPlanView* view = nullptr;
    PlanActivityPicture* activityRow = nullptr;
    PlanVagtPicture* dutyRow = nullptr;
    Assignment<Task, Resource, Time>* activityPiece = nullptr;
    PlanActivityAssignmentGraphic* activityBar = nullptr;
    PlanVagtAssignmentGraphic* dutyBar = nullptr;
};

// Made for the duty-side piece, it frames the duty bar only, although the activity bar shows the
// same period; the frame goes with the list and the bar stays in its row, which is redrawn.
TEST_F(AddOffsetFrameVisitorTest, FramesOnlyTheBarOfItsOwnKind)
{
    {
        AddOffsetFrameVisitor::FrameList frames;
        AddOffsetFrameVisitor visitor(view, frames, dutyRow->GetItemKey(), activityPiece->GetPartner());
        // The duty-side piece finds nothing in the activity row, so this walk returns 0 and adds
        // no frame. The next one starts at the view's root picture, passes both rows and still
        // returns only 1.
        EXPECT_EQ(activityRow->AcceptAll(&visitor), 0);
        EXPECT_TRUE(frames.IsEmpty());
        EXPECT_EQ(view->GetPicture()->AcceptAll(&visitor), 1);
        ASSERT_EQ(frames.Count(), 1u);
        OffsetFrame* frame = frames.Front();
        EXPECT_EQ(frame->GetInner(), dutyBar);
        EXPECT_EQ(dutyRow->GetChildren(), Graphic::Children{frame});
        EXPECT_EQ(frame->GetRowKey(), dutyRow->GetItemKey());
        EXPECT_EQ(frame->GetWindow(), view);
        // The period runs from 8 to 14, six hours, so the step is 360 minutes.
        EXPECT_EQ(frame->GetStep().GetMinutes(), 6 * 60);
        EXPECT_EQ(activityRow->GetChildren(), Graphic::Children{activityBar});
        // Empties the redraw log before frames goes out of scope, so the check after the block
        // sees only the redraw caused by taking the frame off.
        redraws.Taken();
    }
    EXPECT_EQ(dutyRow->GetChildren(), Graphic::Children{dutyBar});
    EXPECT_EQ(dutyBar->GetParent(), dutyRow);
    EXPECT_EQ(redraws.Taken(), (std::vector<RedrawLog::Entry>{{view, dutyRow->GetItemKey()}}));
}

// The mirror case: given the activity row's key and the activity-side piece, the same walk wraps
// activityBar and leaves the employee row's child as SetUp put it.
TEST_F(AddOffsetFrameVisitorTest, ActivitySideTargetFramesTheActivityBar)
{
    AddOffsetFrameVisitor::FrameList frames;
    AddOffsetFrameVisitor visitor(view, frames, activityRow->GetItemKey(), activityPiece);
    EXPECT_EQ(view->GetPicture()->AcceptAll(&visitor), 1);
    ASSERT_EQ(frames.Count(), 1u);
    EXPECT_EQ(frames.Front()->GetInner(), activityBar);
    EXPECT_EQ(dutyRow->GetChildren(), Graphic::Children{dutyBar});
}
} // namespace
