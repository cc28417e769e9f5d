/*
 * Exercises the commands that link an employee's duty time to another demand: handing a demand to
 * another duty, shifting a duty to another activity, and spreading duties over the items of a
 * project activity. Each test lays out a small plan, pairs some of its pieces and takes a text
 * dump. It then runs the command and compares pieces, where a star marks assigned time. Undo has
 * to reproduce the first dump exactly, and a command that refuses has to leave that dump
 * unchanged.
 */
#include "../../core/plan/PlanInvariants.h"
#include "../DropPlan.h"
#include "../PlanDump.h"
#include "commands/assignments/AssignToProjectActivityCommand.h"
#include "commands/assignments/ReAssignCommand.h"
#include "commands/assignments/ShiftAssignmentCommand.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <gtest/gtest.h>

using model_fixture::Pair;
using plan_dump::Dump;

namespace
{
// Links the first requirement of each item over the period, which has to lie within both items.
// The tests use it to set up existing assignments outside any command, so no Undo removes them.
void PairFirst(PlanItem<Task, Resource, Time>* activity, PlanItem<Resource, Task, Time>* duty,
               const Range<Time>& period)
{
    Pair(*activity->GetRequirements().Front(), *duty->GetRequirements().Front(), period);
}

// Do, Undo, Redo: the undo gives back the model as it was, the redo the model after Do.
template <class C> void CheckRoundTrip(DropPlan& plan, C& command, const std::string& before)
{
    // The state to be reached again by Redo is read here, so the command must already have run Do,
    // and the earlier dump must have been taken before it.
    const std::string after = Dump(plan.plan);
    command.Undo();
    EXPECT_EQ(before, Dump(plan.plan));
    command.Redo();
    EXPECT_EQ(after, Dump(plan.plan));
    EXPECT_TRUE(PlanInvariants(plan.plan));
}
} // namespace

TEST(ReAssignCommandTest, TheTargetEmployeeTakesOverTheDemandWithinItsPiece)
{
    DropPlan plan;
    auto* activity = plan.Activity(Hours(8, 16));
    auto* bo = plan.Duty(Hours(8, 16), 1);
    auto* anna = plan.Duty(Hours(12, 20), 0);
    PairFirst(activity, bo, Hours(8, 16));
    const std::string before = Dump(plan.plan);
    // The piece that takes over comes first, the piece that gives up its demand second. Bo's 8-16
    // is freed and meets Anna's open 12-20 in 12-16, so only that part is linked again. The
    // activity keeps 8-12 open, Anna keeps 16-20 open, and Bo's whole duty becomes open.
    ReAssignCommand<Resource, Task, Time> command(FirstPiece(anna), FirstPiece(bo));
    ASSERT_EQ(1, command.Do());
    EXPECT_EQ("8-16", Pieces(bo));
    EXPECT_EQ("12-16* 16-20", Pieces(anna));
    EXPECT_EQ("8-12 12-16*", Pieces(activity));
    EXPECT_TRUE(PlanInvariants(plan.plan));
    CheckRoundTrip(plan, command, before);
}

TEST(ShiftAssignmentCommandTest, TheDutyTimeMovesToTheActivityUnderTheCursor)
{
    DropPlan plan;
    auto* x = plan.Activity(Hours(8, 16), 0);
    auto* y = plan.Activity(Hours(10, 20), 1);
    auto* duty = plan.Duty(Hours(8, 16));
    PairFirst(x, duty, Hours(8, 16));
    const std::string before = Dump(plan.plan);
    // Here the linked duty piece comes first and the activity piece to serve second. The duty's
    // 8-16 leaves x and overlaps y's 10-20 in 10-16. That stretch is linked, which leaves the duty
    // open for 8-10 and y open for 16-20.
    ShiftAssignmentCommand<Resource, Task, Time> command(FirstPiece(duty), FirstPiece(y));
    ASSERT_EQ(1, command.Do());
    EXPECT_EQ("8-16", Pieces(x));
    EXPECT_EQ("10-16* 16-20", Pieces(y));
    EXPECT_EQ("8-10 10-16*", Pieces(duty));
    CheckRoundTrip(plan, command, before);
}

TEST(RelinkCommandsTest, WhenTheFreedTimeMissesTheTargetNothingChanges)
{
    // The freed demand of 8-10 does not reach Anna's open piece 12-20.
    DropPlan plan;
    auto* activity = plan.Activity(Hours(8, 10));
    auto* bo = plan.Duty(Hours(8, 10), 1);
    auto* anna = plan.Duty(Hours(12, 20), 0);
    auto* far = plan.Activity(Hours(12, 20), 1);
    PairFirst(activity, bo, Hours(8, 10));
    const std::string before = Dump(plan.plan);
    ReAssignCommand<Resource, Task, Time> reassign(FirstPiece(anna), FirstPiece(bo));
    EXPECT_EQ(0, reassign.Do());
    EXPECT_EQ(0, reassign.HasEffect());
    EXPECT_EQ(before, Dump(plan.plan));
    // The same gap seen from the duty side: Bo's freed 8-10 ends before the far activity begins at
    // 12. The link to the first activity must survive, although a shift begins by giving it up.
    ShiftAssignmentCommand<Resource, Task, Time> shift(FirstPiece(bo), FirstPiece(far));
    EXPECT_EQ(0, shift.Do());
    EXPECT_EQ(0, shift.HasEffect());
    EXPECT_EQ(before, Dump(plan.plan));
}

namespace
{
// A project activity of one plan item per day on task row 0, 08-16 on June 3 to 5.
struct ProjectDays {
    // The project is held by value and built on the plan's own project list, so the plan has to be
    // declared before this object and outlive it. Items are stored in day order, which lets a test
    // read index 0 as June 3.
    explicit ProjectDays(DropPlan& plan) : project(&plan.plan, &plan.plan.projects)
    {
        activity = new ProjectActivity<Time>(&project, plan.team->GetRequirements());
        project.AddActivity(activity);
        for (int day = 3; day <= 5; ++day) {
            auto* item = plan.Activity(Hours(8, 16, day));
            item->SetProjectActivity(activity);
            items.push_back(item);
        }
    }
    Project<Time> project;
    ProjectActivity<Time>* activity = nullptr;
    std::vector<PlanItem<Task, Resource, Time>*> items;
};
} // namespace

TEST(AssignToProjectActivityCommandTest, ItemsFromTheDraggedPieceOnGetTheEmployeesDuties)
{
    // With toTheEnd at 0 only the item on the dragged day is linked; with 1 the later ones follow.
    // Dragging day 4 with 1 leaves June 3 open and links June 4 and 5, each to the duty of its own
    // day.
    struct Case {
        int toTheEnd;
        int draggedDay;
        const char* linked; // per day 3..5: the first line's pieces
    } cases[] = {
        {1, 3, "8-16*|8-16*|8-16*"},
        {0, 3, "8-16*|8-16|8-16"},
        {0, 4, "8-16|8-16*|8-16"},
        {1, 4, "8-16|8-16*|8-16*"},
    };
    for (const Case& c : cases) {
        DropPlan plan;
        ProjectDays days(plan);
        std::vector<PlanItem<Resource, Task, Time>*> duties;
        for (int day = 3; day <= 5; ++day)
            duties.push_back(plan.Duty(Hours(8, 16, day)));
        // The dragged piece is the employee's duty on its day; without SHIFT only the items it
        // overlaps count, and an item starting at its end is one of them.
        auto* dragged = FirstPiece(duties[c.draggedDay - 3]);
        // Passing the project list makes the dump cover the projects as well as the plan, so the
        // comparison after Undo spans both.
        const std::string before = Dump(plan.plan, &plan.plan.projects);
        AssignToProjectActivityCommand<Time> command(days.activity, dragged, c.toTheEnd, 0);
        command.Do();
        std::string linked;
        for (auto* item : days.items)
            linked += (linked.empty() ? "" : "|") + Pieces(item, 0);
        SCOPED_TRACE(c.draggedDay);
        EXPECT_EQ(c.linked, linked);
        EXPECT_TRUE(PlanInvariants(plan.plan));
        command.Undo();
        EXPECT_EQ(before, Dump(plan.plan, &plan.plan.projects));
    }
}

TEST(AssignToProjectActivityCommandTest, LinkedDutiesAreShiftedOnlyWhenForcedAndUndoneInReverse)
{
    DropPlan plan;
    ProjectDays days(plan);
    // One long activity on the other row holds all three duties of the employee.
    auto* holder = plan.Activity(Range<Time>(June(3, 8), June(5, 16)), 1);
    std::vector<PlanItem<Resource, Task, Time>*> duties;
    for (int day = 3; day <= 5; ++day) {
        duties.push_back(plan.Duty(Hours(8, 16, day)));
        PairFirst(holder, duties.back(), Hours(8, 16, day));
    }
    const std::string before = Dump(plan.plan, &plan.plan.projects);
    // The last argument is the force flag. All three duties already serve the holder, so without
    // force no item can be given one and Do answers 0.
    AssignToProjectActivityCommand<Time> unforced(days.activity, FirstPiece(duties[0]), 1, 0);
    EXPECT_EQ(0, unforced.Do());
    EXPECT_EQ(0, unforced.HasEffect());
    EXPECT_EQ(before, Dump(plan.plan, &plan.plan.projects));

    AssignToProjectActivityCommand<Time> forced(days.activity, FirstPiece(duties[0]), 1, 1);
    ASSERT_EQ(1, forced.Do());
    for (auto* item : days.items)
        EXPECT_EQ("8-16*", Pieces(item));
    // The holder runs from June 3, 08:00 to June 5, 16:00, and the text shows hours only. A single
    // 8-16 without a star therefore means that the three freed stretches have merged back into one
    // open piece across all the days.
    EXPECT_EQ("8-16", Pieces(holder));
    EXPECT_TRUE(PlanInvariants(plan.plan));
    const std::string after = Dump(plan.plan, &plan.plan.projects);
    // Every step changed the holder's line: only the reverse of Do gives it back as it was.
    forced.Undo();
    EXPECT_EQ(before, Dump(plan.plan, &plan.plan.projects));
    forced.Redo();
    EXPECT_EQ(after, Dump(plan.plan, &plan.plan.projects));
}

TEST(AssignToProjectActivityCommandTest, ADutyServesOneItemOnly)
{
    DropPlan plan;
    Project<Time> project(&plan.plan, &plan.plan.projects);
    auto* activity = new ProjectActivity<Time>(&project, plan.team->GetRequirements());
    project.AddActivity(activity);
    for (const Range<Time>& period : {Hours(8, 10), Hours(12, 14)})
        plan.Activity(period)->SetProjectActivity(activity);
    auto* duty = plan.Duty(Hours(8, 16));
    AssignToProjectActivityCommand<Time> command(activity, FirstPiece(duty), 1, 0);
    // The steps are already chosen when the command is built, before Do runs. The duty covers both
    // items, 8-10 and 12-14, but is used up by the first, so there is one step and 10-16 stays
    // open even though the second item lies within it.
    EXPECT_EQ(1u, command.Count());
    ASSERT_EQ(1, command.Do());
    EXPECT_EQ("8-10* 10-16", Pieces(duty));
    EXPECT_TRUE(PlanInvariants(plan.plan));
}

TEST(AssignToProjectActivityCommandTest, AShiftThatFindsNoFreedTimeOverTheItemChangesNothing)
{
    // The duty is judged by its first piece, linked 6-8; only its later piece, linked too,
    // overlaps the item at 10-12, so the freed 6-8 reaches nothing.
    DropPlan plan;
    Project<Time> project(&plan.plan, &plan.plan.projects);
    auto* activity = new ProjectActivity<Time>(&project, plan.team->GetRequirements());
    project.AddActivity(activity);
    plan.Activity(Hours(10, 12))->SetProjectActivity(activity);
    auto* duty = plan.Duty(Hours(6, 14));
    Pair(*plan.Activity(Hours(6, 8), 1)->GetRequirements().Front(), *duty->GetRequirements().Front(),
         Hours(6, 8));
    Pair(*plan.Activity(Hours(8, 14), 1)->GetRequirements().Front(), *duty->GetRequirements().Front(),
         Hours(8, 14));
    const std::string before = Dump(plan.plan, &plan.plan.projects);
    AssignToProjectActivityCommand<Time> command(activity, FirstPiece(duty), 1, 1);
    // The step is counted although its shift will find nothing to link, so a count above zero does
    // not promise that Do has an effect.
    ASSERT_EQ(1u, command.Count());
    // A step that refused leaves nothing to record.
    EXPECT_EQ(0, command.Do());
    EXPECT_EQ(0, command.HasEffect());
    EXPECT_EQ(0, command.IsUndoable());
    EXPECT_EQ(before, Dump(plan.plan, &plan.plan.projects));
    // Both calls must also be harmless after a Do that answered 0, since there is no change to
    // take back or repeat.
    command.Undo();
    command.Redo();
    EXPECT_EQ(before, Dump(plan.plan, &plan.plan.projects));
}
