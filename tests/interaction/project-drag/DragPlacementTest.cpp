/*
 * Checks where a dragged project template lands on a plan in June 2024 and whether the rows take
 * it. A test fills a DragPlan with teams, template activities, links and occupants, then calls
 * Collect, after which the canvas rows can be asked or a DraggingProjectActivitySet built on them.
 * Placing goes from the grabbed activity on one row to its linked neighbours, which look for their
 * own rows. Key states, the peek record and the project options are reached through free functions
 * rather than through the plan, so tests set them explicitly. Day ranges exclude their end.
 */
#include "../DragPlanFixture.h"

#include "commands/composite/CompositeCommand.h"
#include "interaction/project-drag/DraggingProjectActivity.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/win/base/KeyState.h"

#include <gtest/gtest.h>

using namespace drag_plan;

namespace
{
// Placing the grabbed activity: where it lands under the cursor and whether the row takes it.
struct GrabbedCase {
    const char* name;
    int cursorDay;
    // Days between the activity's first day and the day the cursor holds: with the cursor on the
    // 6th and an offset of 1, the activity starts on the 5th.
    int grabOffset;
    // Decides where a start on a day off goes: 1 moves it on to the next working day, 0 back to
    // the previous one.
    int forward;
    // 1 counts Saturdays and Sundays like other days, so three days from Saturday the 8th end on
    // Monday the 10th.
    int shift;
    Days expected;
    int accepted = 1;
};

class GrabbedActivity : public ::testing::TestWithParam<GrabbedCase>
{
};

TEST_P(GrabbedActivity, LandsAtTheDayUnderTheCursorLessTheGrabOffset)
{
    const GrabbedCase& c = GetParam();
    DragPlan plan({{Crane()}});
    ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(3, {Crane()});
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, activity, c.grabOffset);
    DraggingProjectActivity* grabbed = set.GetGrabbed();
    // Has to be set before the placing, which reads it to choose the start and to count the days.
    grabbed->IgnoreWeekendsRef() = c.shift;
    EXPECT_EQ(plan.CanvasRow(0)->PlaceGrabbed(grabbed, On(c.cursorDay), c.forward), c.accepted);
    EXPECT_EQ(grabbed->GetRange(), c.expected);
    // Range and row are set even when the place is refused, as the case at the plan's end shows;
    // only the two flags below tell the difference.
    EXPECT_EQ(grabbed->GetRow(), plan.CanvasRow(0));
    EXPECT_EQ(grabbed->InRowRef(), c.accepted);
    EXPECT_EQ(grabbed->IsComplete(), c.accepted);
}

// The activity lasts three working days. From Saturday the 8th, moving right gives Monday to
// Wednesday, [10, 13), while moving left starts on Friday the 7th and goes on over the weekend to
// Tuesday, [7, 12). The names become part of the test names, so they must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Placement, GrabbedActivity,
                         ::testing::Values(GrabbedCase{"OnAWednesday", 5, 0, 1, 0, JuneDays(5, 8)},
                                           GrabbedCase{"GrabbedOnItsSecondDay", 6, 1, 1, 0, JuneDays(5, 8)},
                                           GrabbedCase{"SaturdayMovingRight", 8, 0, 1, 0, JuneDays(10, 13)},
                                           GrabbedCase{"SaturdayMovingLeft", 8, 0, 0, 0, JuneDays(7, 12)},
                                           GrabbedCase{"SaturdayWithShift", 8, 0, 1, 1, JuneDays(8, 11)},
                                           // The plan ends after one of its three days: no row
                                           // takes it.
                                           GrabbedCase{"CutAtThePlanEnd", 28, 0, 1, 0,
                                                       Days(June(28), Day<Time>(Date(2024, 7, 1))), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GrabbedActivity, IsRefusedOnAnOccupiedDayAndByATeamWithoutItsCompetence)
{
    DragPlan plan({{Crane()}, {Diver()}});
    ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(2, {Crane()});
    plan.Occupant(0, 4, 5);
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, activity, 0);
    DraggingProjectActivity* grabbed = set.GetGrabbed();
    // Two days from Monday the 3rd would cover the 4th, which the occupant holds. The last attempt
    // starts on the 5th, right where the occupant ends, and is accepted.
    EXPECT_EQ(plan.CanvasRow(0)->PlaceGrabbed(grabbed, On(3), 1), 0);
    EXPECT_EQ(grabbed->InRowRef(), 0);
    // The same dragged activity is tried again, so the marks of the previous attempt are cleared
    // first.
    set.ResetMarks();
    EXPECT_EQ(plan.CanvasRow(1)->PlaceGrabbed(grabbed, On(3), 1), 0);
    EXPECT_EQ(grabbed->InRowRef(), 1) << "the days are free; only the team is wrong";
    set.ResetMarks();
    EXPECT_EQ(plan.CanvasRow(0)->PlaceGrabbed(grabbed, On(5), 1), 1);
}

TEST(GrabbedActivity, FillsThePeekRecordAndCountsFreeRequirementDaysWhileThePeekIsOn)
{
    DragPlan plan({{Crane(), Diver()}});
    ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(3, {Crane(), Diver()});
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, activity, 0);
    // The record is shared, so the total starts from zero here and the peek is switched off again
    // right after the one placing that should count.
    PeekInfo& peek = GetPeekInfo();
    peek.total = 0;
    peek.peekOn = 1;
    plan.CanvasRow(0)->PlaceGrabbed(set.GetGrabbed(), On(7), 1);
    peek.peekOn = 0;
    EXPECT_EQ(peek.total, 3 * 2) << "Friday, Monday and Tuesday, two requirements each";
    // The frame runs from the start of Friday the 7th to the end of Tuesday the 11th in minutes.
    // It spans the weekend, although those two days add nothing to the total. The middle of the
    // day is 720 minutes, or 12 hours, after the start.
    EXPECT_EQ(peek.frame.left, June(7).AsTime().ToMinutes());
    EXPECT_EQ(peek.frame.right, June(12).AsTime().ToMinutes());
    EXPECT_EQ(peek.dayMiddle, June(7).AsTime().ToMinutes() + 720);
}

TEST(GrabbedActivity, OutlivesTheCanvasRowsItWasPlacedOn)
{
    DragPlan plan({{Crane()}});
    ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(2, {Crane()});
    plan.Collect();
    auto set = std::make_unique<DraggingProjectActivitySet>(&plan.canvas, nullptr, activity, 0);
    ASSERT_EQ(plan.CanvasRow(0)->PlaceGrabbed(set->GetGrabbed(), On(3), 1), 1);
    // The rows go first and the set afterwards, so deleting a row must clear the pointer the
    // dragged activity holds; otherwise destroying the set could reach a deleted row.
    plan.canvas.DeleteRows();
    EXPECT_EQ(set->GetGrabbed()->GetRow(), nullptr);
    set.reset();

    // A project move's commands take the activities out of their rows and enter none again.
    plan.Collect();
    set = std::make_unique<DraggingProjectActivitySet>(&plan.canvas, nullptr, activity, 0);
    ASSERT_EQ(plan.CanvasRow(0)->PlaceGrabbed(set->GetGrabbed(), On(3), 1), 1);
    ProjectActivityCopyMap lookup;
    MoveWith behaviour(plan.project, &lookup);
    // The command is built but never run: building it is already enough to take the grabbed
    // activity out of its row. It is declared after the lookup and the behaviour, and so is
    // destroyed before them.
    std::unique_ptr<CompositeCommand> move(set->MakeCommand(behaviour));
    EXPECT_EQ(set->GetGrabbed()->InRowRef(), 0);
    plan.canvas.DeleteRows();
    set.reset();
}

// Keys are read at each question: CTRL forces a refused place, SHIFT counts every day.
TEST(DraggedProject, OffTheRowsItIsRefusedUnlessCtrlIsHeldAndItsActivitiesStayWhereTheyWere)
{
    DragPlan plan({{Crane()}});
    ProjectActivity<TimeSpan>* first = plan.TemplateActivity(2, {Crane()});
    ProjectActivity<TimeSpan>* second = plan.TemplateActivity(2, {Crane()});
    plan.Link(first, second, 0, 0);
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, first, 0);
    DraggingProjectActivity* grabbed = set.GetGrabbed();
    // The range is set by hand, without a row, to give the activity a known position that the
    // failed hit must leave alone.
    grabbed->SetRange(JuneDays(3, 5));
    for (bool control : {false, true}) {
        ResetKeyStates();
        RecordKeyState(VK_CONTROL, control);
        RecordKeyState(VK_SHIFT, true);
        // CTRL changes only the answer: with it the move counts as accepted, yet the range and the
        // missing row checked below stay the same.
        EXPECT_EQ(set.MoveTo(On(12).x, On(12).y), control ? 1 : 0) << "no band is laid out, so no row is hit";
        EXPECT_EQ(grabbed->GetRange(), JuneDays(3, 5));
        EXPECT_EQ(grabbed->GetRow(), nullptr);
        EXPECT_EQ(set.Find(second)->GetRow(), nullptr) << "a neighbour without a row places nothing";
        EXPECT_EQ(grabbed->IgnoreWeekendsRef(), 1);
    }
    // Recorded keys outlast this test, so they are cleared for those that follow.
    ResetKeyStates();
}

// The work-team threshold: ceiling(n * threshold / 100) of the activity's n requirements must
// each find a requirement of the row's team sharing a competence, one team entry each.
TEST(WorkTeamThreshold, CountsOneTeamRequirementPerActivityRequirement)
{
    struct Case {
        int threshold;
        int team;
        int accepted;
    };
    // With three requirements, a threshold of 100 asks for three matches, 50 for two (1.5 rounded
    // up) and 33 for one (0.99 rounded up). Team 1 offers two, so it fails at 100 and passes at
    // 50; team 3 offers a single one, so it fails at 50 and passes at 33.
    const Case cases[] = {{100, 0, 1}, {100, 1, 0}, {50, 1, 1}, {50, 2, 0}, {50, 3, 0}, {33, 3, 1}};
    for (const Case& c : cases) {
        // Team 3 has one requirement that accepts two competences: it serves one activity need.
        DragPlan plan({{Crane(), Diver(), Welder()}, {Crane(), Diver()}, {Crane()}, {}});
        TaskType* team = plan.rows[3]->GetItem()->GetTaskType();
        team->GetRequirements().push_back(DragPlan::Needing({Crane(), Diver()}));
        GetProjectOptions().SetMatchingThreshold(c.threshold);
        ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(1, {Crane(), Diver(), Welder()});
        ProjectActivity<TimeSpan>* plain = plan.TemplateActivity(1, {});
        plan.Collect();
        EXPECT_EQ(plan.CanvasRow(c.team)->AcceptsRequirements(*activity), c.accepted)
            << "threshold " << c.threshold << ", team " << c.team;
        // An activity without requirements needs zero matches at any threshold, so even a team
        // that fails the other activity takes it.
        EXPECT_EQ(plan.CanvasRow(c.team)->AcceptsRequirements(*plain), 1);
    }
}

// Occupants on June 3-4 and 10-11: a range fits only inside one free gap, touching is fine.
TEST(FreeGaps, ARangeFitsOnlyBetweenTheOccupants)
{
    DragPlan plan({{Crane()}});
    plan.Occupant(0, 3, 5);
    plan.Occupant(0, 10, 12);
    plan.Collect();
    DragCanvasRow* row = plan.CanvasRow(0);
    struct Case {
        int from;
        int to;
        int fits;
    };
    // The occupied ranges are [3, 5) and [10, 12). [5, 10) fills the gap exactly and fits, [4, 6)
    // fails on the 4th and [9, 11) on the 10th, and [2, 13) would have to run across both
    // occupants.
    const Case cases[] = {{5, 7, 1},   {4, 6, 0}, {5, 10, 1}, {9, 11, 0},
                          {12, 14, 1}, {1, 3, 1}, {3, 5, 0},  {2, 13, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(row->Fits(JuneDays(c.from, c.to)), c.fits) << c.from << " to " << c.to;
    EXPECT_EQ(row->FreeGapAt(June(7)), JuneDays(5, 10));
    EXPECT_TRUE(row->FreeGapAt(June(4)).IsEmpty());
    EXPECT_TRUE(row->FreeGapAt(June(10)).IsEmpty()) << "an occupant's first day has no gap";
}

// An activity linked to the grabbed one lands along the constraint on the row that suits it
// best. The grabbed activity (3 days, crane) is placed at the grab day on row 0; rows 0 and 1
// have crane teams, row 2 a diver team.
struct LinkedCase {
    const char* name;
    int grabSuccessor; // 1: the successor is grabbed and the predecessor follows
    int grabDay;
    // The smallest and largest distance in working days from the predecessor's end to the
    // successor's start; a negative value lets them overlap.
    int earliest;
    int latest;
    // Asks for a competence that none of the three teams has. It applies to the second activity,
    // so it describes the linked one only while the predecessor is grabbed.
    int linkedNeedsWelder;
    int occupantFrom; // an occupant on row 0, when nonzero
    int occupantTo;
    int expectedRow;
    Days expected;
    // Kept apart from accepted, because a linked activity can be shown at its place although the
    // whole is refused, as with the window cut at the plan's start.
    int shown;
    int accepted;
};

class LinkedActivity : public ::testing::TestWithParam<LinkedCase>
{
};

TEST_P(LinkedActivity, FollowsItsConstraint)
{
    const LinkedCase& c = GetParam();
    DragPlan plan({{Crane()}, {Crane()}, {Diver()}});
    ProjectActivity<TimeSpan>* first = plan.TemplateActivity(3, {Crane()});
    ProjectActivity<TimeSpan>* second =
        c.linkedNeedsWelder ? plan.TemplateActivity(2, {Welder()}) : plan.TemplateActivity(2, {Crane()});
    plan.Link(first, second, c.earliest, c.latest);
    if (c.occupantFrom) plan.Occupant(0, c.occupantFrom, c.occupantTo);
    plan.Collect();
    ProjectActivity<TimeSpan>* grabbedActivity = c.grabSuccessor ? second : first;
    ProjectActivity<TimeSpan>* linkedActivity = c.grabSuccessor ? first : second;
    DraggingProjectActivitySet set(&plan.canvas, nullptr, grabbedActivity, 0);
    DraggingProjectActivity* grabbed = set.GetGrabbed();
    set.ResetMarks();
    ASSERT_EQ(plan.CanvasRow(0)->PlaceGrabbed(grabbed, On(c.grabDay), 1), 1);
    // The grabbed activity already has its place, so it is marked as visited before the links are
    // followed.
    grabbed->VisitedRef() = 1;
    // This call is what places the linked activity, so its row, range and mark are read only
    // afterwards.
    EXPECT_EQ(grabbed->AllLinkedAccept(), c.accepted);
    DraggingProjectActivity* linked = set.Find(linkedActivity);
    EXPECT_EQ(plan.RowIndexOf(linked->GetRow()), c.expectedRow);
    EXPECT_EQ(linked->GetRange(), c.expected);
    EXPECT_EQ(linked->ShownRef(), c.shown);
}

// A predecessor grabbed on Monday the 3rd covers [3, 6). At distance 0 the successor takes [6, 8);
// at 1 it skips Thursday and takes Friday and Monday, [7, 11); at -1 it starts on the 5th, which
// the grabbed activity holds on row 0, and so goes to row 1. A successor grabbed on Monday the
// 10th has its predecessor end on Friday the 7th, since the weekend does not count as distance.
INSTANTIATE_TEST_SUITE_P(
    Placement, LinkedActivity,
    ::testing::Values(
        LinkedCase{"SuccessorRightAfter", 0, 3, 0, 0, 0, 0, 0, 0, JuneDays(6, 8), 1, 1},
        LinkedCase{"SuccessorOneWorkingDayLaterOverTheWeekend", 0, 3, 1, 1, 0, 0, 0, 0, JuneDays(7, 11), 1,
                   1},
        LinkedCase{"SuccessorOnTheNextRowWhenItsOwnIsTaken", 0, 3, 0, 0, 0, 6, 7, 1, JuneDays(6, 8), 1, 1},
        LinkedCase{"SuccessorOverlappingByANegativeDistance", 0, 3, -1, -1, 0, 0, 0, 1, JuneDays(5, 7), 1, 1},
        LinkedCase{"SuccessorNoTeamTakesStaysOnTheNeighbourRowUnshown", 0, 3, 0, 0, 1, 0, 0, 0,
                   JuneDays(6, 8), 0, 0},
        LinkedCase{"PredecessorGoesToTheRowWithRoomInItsWindow", 1, 10, 0, 5, 0, 6, 7, 1, JuneDays(5, 8), 1,
                   1},
        LinkedCase{"PredecessorEndsBeforeTheWeekend", 1, 10, 0, 0, 0, 0, 0, 0, JuneDays(5, 8), 1, 1},
        LinkedCase{"PredecessorWindowBeforeThePlanIsCut", 1, 3, 2, 2, 0, 0, 0, 0,
                   Days(Day<Time>(Date(2024, 6, 1)), June(2)), 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
