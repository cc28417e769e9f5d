/*
 * Runs the selection operations of a plan view behaviour (copy, delete, free assignments, mark as
 * unavailable) on a small set of task rows and checks the items left, the events sent and what
 * undo and redo bring back. A selection is a RECT with days from left to right, counted from June
 * 1st as 0, and row sequence numbers from top to bottom, both ends included: {2, 0, 3, 1} means
 * June 3rd and 4th on rows 0 and 1. A Seen object notes the events of its type from the moment it
 * is made, in the form its onEvent returns.
 */
#include "../TaskRowsFixture.h"

#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/composite/ClearSelectionEvent.h"
#include "commands/composite/SetSelectionEvent.h"
#include "commands/structure/MarkIndisposibleEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "views/behaviours/PlanViewBehaviour.h"
#include "views/finders/FetchSelectionVisitor.h"
#include "views/finders/SelectionFunctor.h"
#include "views/planview/RedrawItemEvent.h"

#include <gtest/gtest.h>

namespace
{
// The least view behaviour over the fixture's plan.
class RowsBehaviour : public PlanViewBehaviour
{
public:
    // Keeps only the plan's address; the plan belongs to the fixture.
    RowsBehaviour(IPlanView* view, PlanInstance* plan) : PlanViewBehaviour(view), plan_(plan) {}
    // Fixed answers that merely make the class complete: the tests go through the selection
    // methods it inherits and through the plan it returns.
    COLORREF GetBackgroundColour() override { return 0; }
    int GetOriginMinutes() override { return 0; }
    int GetOriginWeekday() override { return 0; }
    int CanDragRows() override { return 1; }
    int CanReparentRows() override { return 1; }
    int ReservedCapability() override { return 1; }
    void SetCommandPending(int) override {}
    PlanInstance* GetPlanInstance() override { return plan_; }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override { return nullptr; }
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession*, PlanViewDropTarget*) override
    {
        return nullptr;
    }

private:
    PlanInstance* plan_;
};

// RECT has no comparison of its own; as a vector in the order left, top, right, bottom it can be
// compared and printed by the test macros.
std::vector<long> Rect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The counted rows are First (0), Second (1) and Other (2); Root stays out of the sequence.
class PlanViewBehaviourTest : public TaskRowsFixture
{
protected:
    std::vector<PlanItemRep*> Collect(const RECT& selection)
    {
        // The view hands its rows to the functor, which passes on those inside the selection, and
        // the visitor appends them to `rows` through the reference it was given.
        std::vector<PlanItemRep*> rows;
        FetchSelectionVisitor fetch(rows);
        SelectionFunctor functor(selection, fetch);
        view.EnumRows(functor);
        return rows;
    }
    // Made after the base fixture's view and plan, whose addresses it takes, and destroyed before
    // them.
    RowsBehaviour behaviour{&view, &plan};
};

TEST_F(PlanViewBehaviourTest, ASelectionCollectsTheCountedRowsOfItsSequenceNumbers)
{
    struct Case {
        LONG top, bottom;
        std::vector<PlanItemRep*> rows;
    };
    const Case cases[] = {
        {0, 0, {firstRep}},
        {1, 1, {secondRep}},
        {1, 2, {secondRep, otherRep}},
        {0, 2, {firstRep, secondRep, otherRep}},
        {2, 5, {otherRep}},
        {3, 4, {}},
    };
    // The days stay at 0 to 3 and only the rows vary. A range that runs past the last row, as 2 to
    // 5 does, yields the rows there are; one wholly beyond it yields none.
    for (const Case& c : cases)
        EXPECT_EQ(Collect(RECT{0, c.top, 3, c.bottom}), c.rows) << c.top << ".." << c.bottom;
}

TEST_F(PlanViewBehaviourTest, CopyingIsRefusedOntoAnotherTaskOrOntoAnItemAndAllowedBeyondTheLastRow)
{
    AddActivity(first, Range<Time>(Day(3, 8), Day(3, 16)));
    AddActivity(first, Range<Time>(Day(5, 8), Day(5, 16)));
    struct Case {
        RECT selection;
        POINT offset;
        int allowed;
    };
    // Days count from June 1st: the items lie on days 2 and 4.
    const Case cases[] = {
        {{2, 0, 2, 0}, {1, 0}, 1}, // along its own row onto a free day
        {{2, 0, 2, 0}, {2, 0}, 0}, // onto the second item
        {{2, 0, 2, 0}, {1, 1}, 0}, // onto the row of another task
        {{2, 0, 2, 0}, {1, 5}, 1}, // no row there: nothing to refuse
    };
    // The offset counts days in x and rows in y: from day 2, an offset of 2 lands on day 4, where
    // the second item lies.
    for (const Case& c : cases)
        EXPECT_EQ(behaviour.CanCopySelection(c.selection, c.offset), c.allowed)
            << c.selection.left << "," << c.selection.top << " by " << c.offset.x << "," << c.offset.y;
}

TEST_F(PlanViewBehaviourTest, ACopyIsOneUndoStepAndTheSelectionFollowsTheCopiesAndComesBack)
{
    // June 3rd is day 2, inside the selected days 1 to 3; June 10th is day 9.
    AddActivity(first, Range<Time>(Day(3, 8), Day(3, 16)));
    // Outside the selection's days: not copied.
    AddActivity(first, Range<Time>(Day(10, 8), Day(10, 16)));
    Seen<SetSelectionEvent> selections;
    selections.onEvent = [this](SetSelectionEvent* e) {
        EXPECT_EQ(e->GetView(), &view);
        return Rect(e->GetSelection());
    };
    // Moves by three days, so the copy lands on June 6th and the selection goes from days 1 to 3
    // to days 4 to 6.
    behaviour.CopySelection(RECT{1, 0, 3, 0}, POINT{3, 0});
    EXPECT_EQ(Items(first), 3);
    ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Undo(&plan);
    // One undo removes the copy, and nothing of it is left for a second.
    EXPECT_EQ(Items(first), 2);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Items(first), 3);
    // One entry each for the copy, the undo and the redo: the selection jumps to the copies, back
    // to where it was, and to the copies again.
    const std::vector<std::vector<long>> expected = {{4, 0, 6, 0}, {1, 0, 3, 0}, {4, 0, 6, 0}};
    EXPECT_EQ(selections.events, expected);
}

TEST_F(PlanViewBehaviourTest, DeletingTakesTheItemsThatOverlapTheDaysOfTheSelectedRowsOnly)
{
    AddActivity(first, Range<Time>(Day(3, 8), Day(3, 16)));
    // Ends where the selected days begin: touching is no overlap.
    AddActivity(first, Range<Time>(Day(1, 8), Day(3, 0)));
    AddActivity(second, Range<Time>(Day(4, 8), Day(4, 16)));
    AddActivity(other, Range<Time>(Day(3, 8), Day(3, 16)));
    Seen<ClearSelectionEvent> cleared;
    Seen<SetSelectionEvent> restored;
    restored.onEvent = [](SetSelectionEvent* e) { return Rect(e->GetSelection()); };
    // June 3rd 0:00 to June 5th 0:00 on the first two rows. It takes one item from each of them;
    // the item on the third row lies on a selected day but outside the selected rows.
    behaviour.DeleteSelection(RECT{2, 0, 3, 1});
    EXPECT_EQ(Items(first), 1);
    EXPECT_EQ(Items(second), 0);
    EXPECT_EQ(Items(other), 1);
    // Cleared once for the whole operation, not once per row or item.
    EXPECT_EQ(cleared.events.size(), 1u);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Items(first), 2);
    EXPECT_EQ(Items(second), 1);
    EXPECT_EQ(restored.events, (std::vector<std::vector<long>>{{2, 0, 3, 1}}));
}

// A project activity whose every day lies in the band goes as a whole, links and all: left without
// items it would lie on no row, and no save could store it. One only partly in the band loses the
// days there.
TEST_F(PlanViewBehaviourTest, DeletingABandOverAWholeProjectActivityTakesTheActivity)
{
    auto* project = new Project<Time>(&plan, &plan.projects);
    plan.projects.Append(project);
    // Runs a real add command, so that the activity comes with its items and its row. The end day
    // is not included: 3 to 5 gives two items, 4 to 7 gives three.
    auto add = [&](Task* task, int from, int to) {
        auto* command = new AddProjectActivityCommand<Time>(
            plan.GetActivitySchema().FindRow(task), project,
            Range<::Day<Time>>(::Day<Time>(Day(from)), ::Day<Time>(Day(to))), 1);
        DoCommand(command);
        return command->GetActivity();
    };
    ProjectActivity<Time>* inside = add(first, 3, 5);
    ProjectActivity<Time>* across = add(second, 4, 7);
    // Forgets the steps that built the scene, so that the undo below can only take back the
    // deletion.
    GetUndoRegistry().Clear(&plan);

    // The band covers June 3rd and 4th. That is all of the first activity, but only one of the
    // three days of the second, which keeps its items on the 5th and 6th.
    behaviour.DeleteSelection(RECT{2, 0, 3, 1});
    // Only the address is looked up here, so nothing is read from an activity that has left its
    // project.
    EXPECT_FALSE(project->GetActivities().Contains(inside));
    ASSERT_TRUE(project->GetActivities().Contains(across));
    EXPECT_EQ(across->PlanItemsRef().size(), 2u);
    EXPECT_EQ(Items(first), 0);
    EXPECT_EQ(Items(second), 2);
    for (ProjectActivity<Time>* activity : project->GetActivities())
        EXPECT_NE(activity->GetRow(), nullptr);

    GetUndoRegistry().Undo(&plan);
    // Undo brings back the very same activity object, not an equal one, so pointers to it are
    // valid again.
    EXPECT_TRUE(project->GetActivities().Contains(inside));
    EXPECT_EQ(inside->PlanItemsRef().size(), 2u);
    EXPECT_EQ(across->PlanItemsRef().size(), 3u);
    EXPECT_EQ(Items(first), 2);
    EXPECT_EQ(Items(second), 3);
}

TEST_F(PlanViewBehaviourTest, RemovingAssignmentsFreesEveryLinkOfTheSelectedItemsOnBothSides)
{
    // The duty runs from two hours before the item to two hours after it, so both links below fit
    // into both sides.
    auto* bar = AddActivity(first, Range<Time>(Day(3, 8), Day(4, 16)));
    auto* duty = AddDuty(Range<Time>(Day(3, 6), Day(4, 18)));
    // The second link lies on a day outside the selection; it goes with its item.
    model_fixture::Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    model_fixture::Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(4, 10), Day(4, 12)));
    ASSERT_EQ(Links(bar), 2);
    // Selects only June 3rd on the item's row. The duty is no part of the selection, yet loses its
    // links, since each link is held on both sides.
    behaviour.DeleteSelectionAssignments(RECT{2, 0, 2, 0});
    EXPECT_EQ(Links(bar), 0);
    EXPECT_EQ(Links(duty), 0);
    // Only the links go; the item itself stays.
    EXPECT_EQ(Items(first), 1);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Links(bar), 2);
    EXPECT_EQ(Links(duty), 2);
}

TEST_F(PlanViewBehaviourTest, MarkingMergesOverlappingMarksSkipsRowsAlreadyUnavailableAndRedrawsThem)
{
    // Puts the mark straight into the task's periods under its first day, without a command, so it
    // is no undo step.
    const auto mark = [this](Task* task, int from, int to) {
        task->GetPlanPeriods()
            .Insert(Day(from), new PlanPeriode(task, Tasks(), Day(from), Day(to)))
            .release();
    };
    const auto marks = [](Task* task) {
        std::vector<std::vector<long>> out;
        for (const auto& entry : task->GetPlanPeriods())
            out.push_back({entry.second->From().Day(), entry.second->To().Day()});
        return out;
    };
    mark(first, 2, 5);
    mark(second, 1, 10);
    Seen<ClearSelectionEvent> cleared;
    Seen<RedrawItemEvent> redraws;
    redraws.onEvent = [](RedrawItemEvent* e) { return std::vector<long>{e->GetRowKey()}; };
    // Days 3 to 5: June 4th to 6th.
    behaviour.MarkSelectionIndisposible(RECT{3, 0, 5, 1});
    // June 4th to 6th ends at June 7th 0:00. Joined with the mark from the 2nd to the 5th it makes
    // one from the 2nd to the 7th. The second row's mark already covers these days and stays as it
    // is.
    EXPECT_EQ(marks(first), (std::vector<std::vector<long>>{{2, 7}}));
    EXPECT_EQ(marks(second), (std::vector<std::vector<long>>{{1, 10}}));
    EXPECT_EQ(cleared.events.size(), 1u);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(marks(first), (std::vector<std::vector<long>>{{2, 5}}));
    // Two redraws, one for the marking and one for the undo, both of the first row: the second row
    // was skipped and is not redrawn.
    EXPECT_EQ(redraws.events, (std::vector<std::vector<long>>{{firstRep->GetRow()}, {firstRep->GetRow()}}));
}

TEST_F(PlanViewBehaviourTest, ASelectionWithNothingInItRecordsNothing)
{
    Seen<ClearSelectionEvent> cleared;
    // The rows are valid but hold no items. None of the three calls may leave an empty undo step
    // or clear the selection.
    behaviour.DeleteSelection(RECT{2, 0, 3, 2});
    behaviour.DeleteSelectionAssignments(RECT{2, 0, 3, 2});
    behaviour.CopySelection(RECT{2, 0, 3, 2}, POINT{1, 0});
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_TRUE(cleared.events.empty());
}

TEST_F(PlanViewBehaviourTest, ChangedMarksRedrawTheRowOfTheirTaskInTheViewOfTheirPlanOnly)
{
    // A second plan, so that the same task can be announced once with the view's plan and once
    // with another: the plan in the event decides.
    UndoablePlan elsewhere{&window, window};
    Seen<RedrawItemEvent> redraws;
    redraws.onEvent = [this](RedrawItemEvent* e) {
        EXPECT_EQ(e->GetView(), &view);
        return std::vector<long>{e->GetRowKey()};
    };
    PublishEvent(new MarkIndisposibleEvent(&plan, second));
    PublishEvent(new MarkIndisposibleEvent(&elsewhere, second));
    // A root row has no picture.
    PublishEvent(new MarkIndisposibleEvent(&plan, root));
    // Three events but one redraw: only the one with the view's own plan and a task that has a row
    // in it counts.
    EXPECT_EQ(redraws.events, (std::vector<std::vector<long>>{{secondRep->GetRow()}}));
}
} // namespace
