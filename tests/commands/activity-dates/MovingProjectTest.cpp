#include "commands/activity-dates/MovingProject.h"
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/composite/CommandHooks.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

// The template side is built from the same code.
template class MovingProject<TimeSpan>;
template class MovingProjectActivity<TimeSpan>;

namespace
{
using DayRange = Range<Day<Time>>;
using Graph = MovingProject<Time>;
using MovePolicy = MoveProjectActivityCommandPolicy<Time, EmptyCommandAspect>;

Day<Time> OnDay(int month, int day)
{
    return Day<Time>(Date(2024, month, day));
}
Day<Time> June(int day)
{
    return OnDay(6, day);
}

// A project of activities with plan items on one task row (weekends off), tied by constraints.
struct LinkedPlan {
    LinkedPlan()
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
    }

    ProjectActivity<Time>* Activity(int month, const std::vector<int>& days)
    {
        auto* activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
        project->AddActivity(activity);
        for (int day : days)
            year.AddActivity(Period(Date(2024, month, day), Date(2024, month, day + 1)))
                ->SetProjectActivity(activity);
        return activity;
    }
    void Link(ProjectActivity<Time>* lhs, ProjectActivity<Time>* rhs, int earliest, int latest)
    {
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, lhs, rhs, earliest, latest));
    }
    std::string Dump() const { return plan_dump::Dump(year.plan, &year.plan.projects); }

    ScopedUserFolders folders;
    YearPlan year;
    Project<Time>* project = nullptr;
};

std::vector<int> BarDays(const ProjectActivity<Time>* activity)
{
    std::vector<int> days;
    for (const auto& entry : activity->PlanItemsRef())
        days.push_back(entry.first.Day());
    return days;
}

// Drags the grabbed activity as the move gesture does: grabbed at its first day, then one step
// for every pivot day; puts the items back and runs the commands of the release.
struct Drag {
    Drag(LinkedPlan& plan, ProjectActivity<Time>* grabbed, int follow, const std::vector<int>& pivots)
        : graph(grabbed, follow), composite(0)
    {
        graph.Lift();
        Graph::Node* root = graph.GetRoot();
        root->TakePivotInitializer()->Initialize(root->GetRange().From());
        for (int pivot : pivots)
            fits = graph.MoveTo(June(pivot), 0);
        graph.PutBack();
        EXPECT_TRUE(PlanInvariants(plan.year.plan));
        MovePolicy move;
        graph.MakeCommands<EmptyCommandAspect>(move, composite);
        composite.Do();
        EXPECT_TRUE(PlanInvariants(plan.year.plan));
    }

    Graph graph;
    CompositeCommand composite;
    int fits = 1;
};
} // namespace

// Before: 3..7 June (Mon-Fri), after: 10..14 June, tied end to start with no gap.
TEST(MovingProject, DraggingTheSuccessorReplansItsPredecessorAndUndoRestores)
{
    const struct {
        const char* name;
        int follow;
        bool blockerBefore; // an item on Friday 31 May, just before the predecessor
        std::vector<int> pivots;
        int fits;
        std::vector<int> before;
        std::vector<int> after;
        bool beforeIsAbe;
    } cases[] = {
        {"right day by day", 1, false, {11, 12}, 1, {5, 6, 7, 10, 11}, {12, 13, 14, 17, 18}, false},
        {"right, relations ignored", 0, false, {11, 12}, 1, {3, 4, 5, 6, 7}, {12, 13, 14, 17, 18}, false},
        {"left with room before", 1, false, {7}, 1, {29, 30, 31, 3, 4}, {7, 10, 11, 12, 13}, false},
        {"left against a full row", 1, true, {7}, 0, {}, {7, 10, 11, 12, 13}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedPlan p;
        if (c.blockerBefore) p.year.AddActivity(Period(Date(2024, 5, 31), Date(2024, 6, 1)));
        ProjectActivity<Time>* before = p.Activity(6, {3, 4, 5, 6, 7});
        ProjectActivity<Time>* after = p.Activity(6, {10, 11, 12, 13, 14});
        p.Link(before, after, 0, 0);
        const std::string start = p.Dump();
        Drag drag(p, after, c.follow, c.pivots);
        EXPECT_EQ(drag.fits, c.fits);
        EXPECT_EQ(BarDays(after), c.after);
        EXPECT_EQ(p.project->GetActivities().Contains(before), !c.beforeIsAbe);
        if (c.beforeIsAbe) {
            ProjectActivity<Time>* abe = p.project->GetActivities().Back();
            EXPECT_EQ(abe->GetDayRange(), DayRange(OnDay(5, 31), June(7)));
            EXPECT_EQ(abe->GetDays(), 5);
        } else {
            EXPECT_EQ(BarDays(before), c.before);
        }
        drag.composite.Undo();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.Dump(), start);
    }
}

// A before B and B before A: every walk takes each link once, and lifting the items for the
// drag and putting them back leaves the row as it was.
TEST(MovingProject, ACycleOfConstraintsIsWalkedOnce)
{
    LinkedPlan p;
    ProjectActivity<Time>* a = p.Activity(6, {3, 4, 5, 6, 7});
    ProjectActivity<Time>* b = p.Activity(6, {10, 11, 12, 13, 14});
    p.Link(a, b, 0, 0);
    p.Link(b, a, -10, 0);
    const std::string start = p.Dump();
    Graph graph(b, 1);
    graph.Lift();
    EXPECT_TRUE(p.year.taskRow->IsEmpty());
    graph.Step(DayRange(June(11), June(18)), 0);
    EXPECT_NE(graph.GetNode(a)->GetRange(), DayRange(June(3), June(8)));
    graph.PutBack();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), start);
}

// Jan 1 2024 is the plan's first day, a Monday; the plan ends on Tuesday Dec 31.
TEST(MovingProject, LimitsKeepTheDragInsideThePlanAndAddTheSlackOfMetConstraints)
{
    const struct {
        const char* name;
        int follow;
        int latest;
        int left;
        int right;
    } cases[] = {
        // The grabbed end moves up to the plan's end, the successor's room is less; a met
        // constraint lets the end go on to the end of its window, four days on.
        {"met constraint adds its slack", 1, 5, 0, 349 + 4},
        {"violated constraint adds none", 1, 1, 0, 349},
        {"relations ignored", 0, 5, 0, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedPlan p;
        // A: Jan 1-5; B: Wed Jan 10 - Tue Jan 16, two working days after A.
        ProjectActivity<Time>* a = p.Activity(1, {1, 2, 3, 4, 5});
        ProjectActivity<Time>* b = p.Activity(1, {10, 11, 12, 15, 16});
        p.Link(a, b, 0, c.latest);
        Graph graph(a, c.follow);
        graph.Lift();
        int left = -1;
        int right = -1;
        graph.MoveLimits(left, right);
        graph.PutBack();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

// The split around the grabbed day rebuilds the same days at a new pivot; an Abe splits its
// working days, or its calendar days when it spans as many as it counts.
TEST(MovingProject, PivotSplitRebuildsTheDaysAroundANewPivot)
{
    LinkedPlan p;
    ProjectActivity<Time>* a = p.Activity(6, {3, 4, 5, 6, 7});
    Graph graph(a, 1);
    Graph::Node* root = graph.GetRoot();
    root->TakePivotInitializer()->Initialize(June(5));
    EXPECT_EQ(root->DaysBeforePivotRef(), 2);
    EXPECT_EQ(root->DaysFromPivotRef(), 3);
    EXPECT_EQ(root->RangeAroundPivot(June(11), 0), DayRange(June(7), June(14)));
    EXPECT_EQ(root->RangeAroundPivot(June(11), 1), DayRange(June(9), June(14)));

    // Neither stands in the project, so the test owns both.
    auto wrapped = std::make_unique<ProjectActivity<Time>>(p.project);
    auto abe = std::make_unique<ProjectActivityAbe<Time>>(wrapped.get(), p.year.taskRow);
    const struct {
        DayRange range;
        int days;
        int before;
    } cases[] = {{DayRange(June(6), June(11)), 3, 2}, {DayRange(June(6), June(11)), 5, 4}};
    for (const auto& c : cases) {
        abe->SetRange(c.range);
        abe->WorkingDays() = c.days;
        MovingProjectActivity<Time> node(abe.get());
        node.TakePivotInitializer()->Initialize(June(10));
        EXPECT_EQ(node.DaysBeforePivotRef(), c.before);
        EXPECT_EQ(node.DaysFromPivotRef(), c.days - c.before);
        EXPECT_EQ(node.GetKind(), 0);
    }
}

// A resized edge takes along only the activities on its side: the start edge those before it,
// the end edge those after it.
TEST(MovingProject, AResizedEdgeGoesOnOnlyThroughTheLinksOnItsSide)
{
    const struct {
        MovingLinks links;
        bool beforeMoves;
        bool afterMoves;
    } cases[] = {{MovingLinks::Incoming, true, false},
                 {MovingLinks::Outgoing, false, true},
                 {MovingLinks::Both, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.links));
        LinkedPlan p;
        ProjectActivity<Time>* before = p.Activity(6, {3, 4, 5, 6, 7});
        ProjectActivity<Time>* middle = p.Activity(6, {10, 11, 12, 13, 14});
        ProjectActivity<Time>* after = p.Activity(6, {17, 18, 19, 20, 21});
        p.Link(before, middle, 0, 0);
        p.Link(middle, after, 0, 0);
        Graph graph(middle, 1);
        graph.Lift();
        EXPECT_EQ(graph.Step(DayRange(June(11), June(19)), 0, c.links), 1);
        EXPECT_EQ(graph.GetNode(before)->GetRange() != DayRange(June(3), June(8)), c.beforeMoves);
        EXPECT_EQ(graph.GetNode(after)->GetRange() != DayRange(June(17), June(22)), c.afterMoves);
        graph.PutBack();
    }
}

// A push that cannot lay the pushed activity's days out after its neighbour refuses the step,
// rather than answer that everything fits with the neighbour laid over the moved one's new days or
// left where it was. B, five days right after A with no gap, at the plan's end: A dragged two days
// later leaves B two working days before the plan ends. A, four days right before B at the
// plan's start: B dragged two days earlier leaves A one working day.
TEST(MovingProject, APushThatCannotLayItsNeighbourOutAfterItRefusesTheStep)
{
    const struct {
        const char* name;
        int month;
        std::vector<int> a, b;
        bool dragA;
        int pivot;
    } cases[] = {
        {"a successor at the plan's end", 12, {16, 17, 18, 19, 20}, {23, 24, 25, 26, 27}, true, 18},
        {"a predecessor at the plan's start", 1, {2, 3, 4, 5}, {8, 9, 10, 11, 12}, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedPlan p;
        ProjectActivity<Time>* a = p.Activity(c.month, c.a);
        ProjectActivity<Time>* b = p.Activity(c.month, c.b);
        p.Link(a, b, 0, 0);
        Graph graph(c.dragA ? a : b, 1);
        graph.Lift();
        Graph::Node* root = graph.GetRoot();
        root->TakePivotInitializer()->Initialize(root->GetRange().From());
        EXPECT_EQ(graph.MoveTo(OnDay(c.month, c.pivot), 0), 0);
        EXPECT_EQ(graph.IsComplete(), 0);
        graph.PutBack();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(BarDays(a), c.a);
        EXPECT_EQ(BarDays(b), c.b);
    }
}

// A constraint that lets B start two days before A ends: B, dragged from Wednesday 5 June to
// Monday 10 June, pulls A through the free days its own lifted bars leave, onto Friday 7 and
// Monday 10, where B now starts. The step does not fit; forced, A gives up its bars as an Abe
// rather than lay one on B's.
TEST(MovingProject, TwoActivitiesOfOneDragMayNotTakeTheSameDays)
{
    LinkedPlan p;
    ProjectActivity<Time>* a = p.Activity(6, {3, 4});
    ProjectActivity<Time>* b = p.Activity(6, {5, 6});
    p.Link(a, b, -2, -2);
    const std::string start = p.Dump();
    Graph graph(b, 1);
    graph.Lift();
    Graph::Node* root = graph.GetRoot();
    root->TakePivotInitializer()->Initialize(root->GetRange().From());
    ASSERT_EQ(graph.MoveTo(June(10), 0), 0);
    EXPECT_EQ(graph.GetNode(b)->Fits(), 1);
    EXPECT_EQ(graph.GetNode(a)->Fits(), 0);
    graph.PutBack();
    CompositeCommand composite(0);
    MovePolicy move;
    graph.MakeCommands<EmptyCommandAspect>(move, composite);
    composite.Do();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(BarDays(b), (std::vector<int>{10, 11}));
    EXPECT_FALSE(p.project->GetActivities().Contains(a));
    composite.Undo();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), start);
}
