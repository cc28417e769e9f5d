/*
 * Publishes events on the bus and checks what a real plan pane does in answer: which bars, markers
 * and constraint lines its picture then holds, and which rows or screen areas are to be redrawn.
 * The fixture shows a plan of three task rows and keeps a second plan whose events must leave the
 * pane alone. Row redraws gather in the log `redraws`; Taken() hands them over and empties it, so
 * a check sees just what came since the last one. Area redraws are read from the window's update
 * area instead, which is validated first. The last test covers dragging: the drag's kind and
 * payload decide the drop strategy.
 */
#include "views/behaviours/PlanActivityViewBehaviour.h"
#include "../ActivityPaneFixture.h"

#include "app/ProjectSelectedEvent.h"
#include "app/settings/Options.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/activity-dates/MovePlanProjectActivityAbeEvent.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanEditConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/RelativeConstraint.h"
#include "dialogs/ProjectAttribChangedEvent.h"
#include "dragdrop/DragSession.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/absolute-constraints/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/PlanRemoveAbsoluteConstraintEvent.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/gestures/AssignOvertimeGraphic.h"
#include "graphics/gestures/RequestAssignOvertimeEvent.h"
#include "graphics/gestures/RequestSplitPlanProjectActivityEvent.h"
#include "graphics/gestures/SplitPlanProjectActivityGraphic.h"
#include "graphics/pictures/PlanProjectsChangedEvent.h"
#include "graphics/pictures/PlanRowChangedEvent.h"
#include "graphics/projects/DeactivateDecorator.h"
#include "graphics/projects/HideDecorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProjectActivityAttribEvent.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "interaction/project-drag/DragProjectActivityDropTargetImpl.h"
#include "interaction/project-drag/DragProjectDropTargetImpl.h"
#include "interaction/project-drag/DropTemplateProjectBehaviour.h"
#include "interaction/project-drag/ProjectDragRecord.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "platform/win/base/Rect.h"
#include "views/behaviours/MovePlanProjectBehaviour.h"
#include "views/finders/DoContainProjectActivity.h"
#include "views/finders/RowWalk.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/PlanRefreshedEvent.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/rows/ActivityRowIndex.h"

#include <functional>
#include <map>
#include <memory>

namespace
{
using namespace activity_pane;
using model_fixture::Period;
using Pane = ActivityPane<PlanActivityViewBehaviour, OpenPlan, PlanLeafActivityItemBehaviour>;
using Entries = std::vector<RedrawLog::Entry>;

// Wednesday.
const Time PlanStart = Date(2024, 1, 3);

// The row events name a task, not a row, so this goes from the activity over its row to the task.
// The activity must already lie on a row, which NewActivity brings about by giving it items.
Task* TaskOfRow(ProjectActivity<Time>* activity)
{
    return activity->GetRow()->GetItem();
}

// One whole day of January 2024, midnight to midnight: OnDay(4) runs from 4 January 0:00 to 5
// January 0:00.
Range<Time> OnDay(int day)
{
    return Period(Date(2024, 1, day), Date(2024, 1, day + 1));
}

// The open plan from Wednesday 3 January with three task rows and one employee, in a real pane;
// and a plan that is not open, whose tasks the pane does not show.
class PlanActivityViewBehaviourTest : public ActivityPaneTest
{
protected:
    // The base fixture is set up first; the pane is shown only once that is done.
    void SetUp() override
    {
        ActivityPaneTest::SetUp();
        Show(pane, 0);
    }
    // Runs before the members are destroyed, so the pane lets go of the plan while plan, project
    // and base fixture all still stand.
    void TearDown() override
    {
        pane.DetachPlan();
        ActivityPaneTest::TearDown();
    }

    // A plan activity of the project with one item on each of the days of the task's row.
    ProjectActivity<Time>* NewActivity(Project<Time>& project, int task, std::initializer_list<int> days)
    {
        // The activity joins its project before items are linked to it. It is the linked items
        // that place it on a row, so an empty list of days would give an activity without one.
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        for (int day : days)
            plan.AddItem(task, OnDay(day))->SetProjectActivity(activity);
        return activity;
    }

    // Row 0 holds two bars of the project, row 2 one; row 1 an activity shown only as an Abe.
    struct ShownProject {
        ProjectActivity<Time>* first;
        ProjectActivity<Time>* second;
        ProjectActivity<Time>* third;
        ProjectActivity<Time>* hidden;
        // Owned by the struct: whoever calls ShowProject must keep the result for as long as the
        // pane shows the Abe's bar.
        std::unique_ptr<ProjectActivityAbe<Time>> abe;
    };
    ShownProject ShowProject()
    {
        // Items by row and day: first on row 0 on the 4th, second on row 0 on the 8th, third on
        // row 2 on the 4th, hidden on row 1 on the 10th. The Abe needs hidden, so its place stays
        // null until the next statement.
        ShownProject shown{NewActivity(project, 0, {4}), NewActivity(project, 0, {8}),
                           NewActivity(project, 2, {4}), NewActivity(project, 1, {10}), nullptr};
        shown.abe = std::make_unique<ProjectActivityAbe<Time>>(shown.hidden, plan.taskRows[1]);
        // Hidden is left out on purpose. It has an item on row 1, but without this event it gets
        // no bar of its own there, only the Abe's from the event below.
        for (auto* activity : {shown.first, shown.second, shown.third})
            PublishEvent(new PlanAddProjectActivityEvent(TaskOfRow(activity), activity));
        PublishEvent(new AddPlanProjectActivityAbeEvent(plan.TaskAt(1), shown.abe.get()));
        return shown;
    }

    // The order of these members matters: `other` is built from the window, and the pane and the
    // project take pointers into the plan. Destruction runs the other way, so project and pane go
    // before the plan they point to.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time, OpenPlan> plan{Period(PlanStart, Date(2024, 3, 31)), 3, 1};
    // One task row and no employee. Its task stands for a row the pane does not show.
    TeamPlan<Time> other{window, 1, 0};
    Pane pane{&plan.plan};
    Project<Time> project{&plan.plan, &plan.plan.GetProjectList()};
};

TEST_F(PlanActivityViewBehaviourTest, ColourAndTimeOriginComeFromTheOptionAndThePlanPeriod)
{
    PlanActivityViewBehaviour* behaviour = pane.GetBehaviour();
    EXPECT_EQ(behaviour->GetOriginMinutes(), PlanStart.ToMinutes());
    // Weekdays count from Monday as 0, so the Wednesday on which the plan starts is 2.
    EXPECT_EQ(behaviour->GetOriginWeekday(), 2);
    EXPECT_EQ(behaviour->GetPlanInstance(), plan.Instance());
    // The grid starts on the period's first day, above one day per column on its Monday.
    EXPECT_EQ(pane.GetTimeOrigin(), PlanStart.ToMinutes());
    UseResolution(7);
    Rebuild(pane);
    // With seven days to a column the grid goes back to the Monday of the first week: two days of
    // 1440 minutes before Wednesday, which is 1 January.
    EXPECT_EQ(pane.GetTimeOrigin(), PlanStart.ToMinutes() - 2 * 1440);
    // The resolution goes back to one day per column, so the colour checks do not run on the week
    // grid.
    UseResolution(1);
    Rebuild(pane);

    // Two colours in turn, with no rebuild between setting and reading: a colour remembered from
    // an earlier read would fail on the second pass. The painted empty cell is checked as well as
    // the behaviour's answer.
    for (const COLORREF colour : {RGB(250, 240, 200), RGB(200, 220, 250)}) {
        GetOptions().SetPlanColor(colour);
        EXPECT_EQ(pane.GetBehaviour()->GetBackgroundColour(), colour);
        EXPECT_EQ(EmptyCellColour(pane), colour);
    }
}

TEST_F(PlanActivityViewBehaviourTest, PendingFlagGoesToThePlanAndARebuildIsAnnounced)
{
    pane.GetBehaviour()->SetCommandPending(1);
    EXPECT_EQ(plan.plan.IsBusy(), 1);
    pane.GetBehaviour()->SetCommandPending(0);
    EXPECT_EQ(plan.plan.IsBusy(), 0);
    // Made only now, so it counts the announcement of Refresh and nothing the pending flag may
    // have caused.
    Published<PlanRefreshedEvent> refreshed;
    pane.GetBehaviour()->Refresh();
    EXPECT_EQ(refreshed.count, 1);
}

// An activity moved from one row to another leaves the first row's bar and shows in the second;
// an activity of a task the pane does not show changes nothing.
TEST_F(PlanActivityViewBehaviourTest, ProjectActivityBarsFollowTheirActivitiesRows)
{
    // Two items but one activity, so the row is expected to show one bar and not two.
    ProjectActivity<Time>* activity = NewActivity(project, 0, {4, 5});
    struct Step {
        Event* event;
        int barsIn0, barsIn1;
        Entries redrawn;
    };
    // Log entries pair the pane with a row key, so the keys are fetched once for the expected
    // values.
    const int row0 = pane.RowKey(0), row1 = pane.RowKey(1);
    for (const Step& step : {
             // The items stay on row 0 throughout; the task in the event alone decides which row
             // gains or loses the bar. Bars on rows 0 and 1 go 1/0, 1/0, 0/0, 0/1, 0/1. The second
             // and fifth steps name the other plan's task, so the counts stay and nothing is
             // redrawn.
             Step{new PlanAddProjectActivityEvent(plan.TaskAt(0), activity), 1, 0, {{&pane, row0}}},
             Step{new PlanAddProjectActivityEvent(other.TaskAt(0), activity), 1, 0, {}},
             Step{new PlanRemoveProjectActivityEvent(plan.TaskAt(0), activity), 0, 0, {{&pane, row0}}},
             Step{new PlanAddProjectActivityEvent(plan.TaskAt(1), activity), 0, 1, {{&pane, row1}}},
             Step{new PlanRemoveProjectActivityEvent(other.TaskAt(0), activity), 0, 1, {}},
         }) {
        PublishEvent(step.event);
        EXPECT_EQ(CountIn<PlanProjectGraphic>(pane.Row(0)), step.barsIn0);
        EXPECT_EQ(CountIn<PlanProjectGraphic>(pane.Row(1)), step.barsIn1);
        // Taking the entries also clears them for the next step, so a late or double redraw shows
        // up as a mismatch.
        EXPECT_EQ(redraws.Taken(), step.redrawn);
    }
}

TEST_F(PlanActivityViewBehaviourTest, AbeBarsComeGoAndMoveWithTheirRows)
{
    ProjectActivity<Time>* activity = NewActivity(project, 0, {4});
    // The Abe sits on row 2 while its activity's item lies on row 0: the Abe's bar goes by its own
    // row.
    ProjectActivityAbe<Time> abe(activity, plan.taskRows[2]);
    const int row2 = pane.RowKey(2);
    PublishEvent(new AddPlanProjectActivityAbeEvent(plan.TaskAt(2), &abe));
    EXPECT_EQ(CountIn<PlanProjectAbeGraphic>(pane.Row(2)), 1);
    EXPECT_EQ(redraws.Taken(), (Entries{{&pane, row2}}));
    // The Abe has not changed, but the move is still expected to redraw its row once.
    PublishEvent(new MovePlanProjectActivityAbeEvent(plan.TaskAt(2), &abe));
    EXPECT_EQ(redraws.Taken(), (Entries{{&pane, row2}}));
    PublishEvent(new RemovePlanProjectActivityAbeEvent(plan.TaskAt(2), &abe));
    EXPECT_EQ(CountIn<PlanProjectAbeGraphic>(pane.Row(2)), 0);
    EXPECT_EQ(redraws.Taken(), (Entries{{&pane, row2}}));
    // A task of the other plan has no row in this pane, so the move must find nothing to redraw.
    PublishEvent(new MovePlanProjectActivityAbeEvent(other.TaskAt(0), &abe));
    EXPECT_TRUE(redraws.Taken().empty());
}

// Searches depth first from the graphic itself down and compares items by address, so it finds the
// bar of exactly this item, or null when the tree has none.
PlanActivityGraphic* BarOf(Graphic* graphic, PlanItem<Task, Resource, Time>* item)
{
    if (auto* bar = dynamic_cast<PlanActivityGraphic*>(graphic); bar && bar->GetItem() == item) return bar;
    for (Graphic* child : graphic->GetChildren())
        if (PlanActivityGraphic* bar = BarOf(child, item)) return bar;
    return nullptr;
}

// Walks the tree with a stack of its own rather than by recursion; the order does not matter, as
// it only counts. Pieces are also drawn for assignments without a partner, so the partner, and not
// the piece, tells whether an employee is on it.
int StaffedPieces(Graphic* row)
{
    int staffed = 0;
    std::vector<Graphic*> open{row};
    while (!open.empty()) {
        Graphic* g = open.back();
        open.pop_back();
        if (auto* piece = dynamic_cast<PlanActivityAssignmentGraphic*>(g))
            staffed += piece->GetAssignment()->GetPartner() ? 1 : 0;
        open.insert(open.end(), g->GetChildren().begin(), g->GetChildren().end());
    }
    return staffed;
}

// The bar was made before the employee was dropped on the item: it is made again, with the new
// assignment, and only its row is redrawn.
TEST_F(PlanActivityViewBehaviourTest, DroppedAssignmentRebuildsExactlyThatItemsBar)
{
    auto* item = plan.AddItem(1, OnDay(5));
    auto* untouched = plan.AddItem(1, OnDay(8));
    // The items went straight into the plan, so the rows are made again to give them bars before
    // any pointer to a bar is kept.
    Rebuild(pane);
    // Looks the row and the bar up afresh at each call, because the event replaces the bar. The
    // pointer `before` must therefore not be followed once the event is out.
    auto bar = [&](PlanItem<Task, Resource, Time>* of) { return BarOf(pane.Row(1), of); };
    PlanActivityGraphic* before = bar(item);
    PlanActivityGraphic* untouchedBar = bar(untouched);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(StaffedPieces(before), 0);

    // First the plan gets the assignment, then the event tells the pane: the new bar is built from
    // what the plan holds at that moment.
    plan.Staff(item, 0, OnDay(5));
    PublishEvent(new PlanDropAssignmentEvent(item, nullptr));
    ASSERT_NE(bar(item), nullptr);
    EXPECT_EQ(StaffedPieces(bar(item)), 1);
    // The same address shows that the neighbour's bar was kept and not made again with equal
    // content.
    EXPECT_EQ(bar(untouched), untouchedBar);
    // Still two bars: the old one left the row when the new one came, and does not lie under it.
    EXPECT_EQ(CountIn<PlanActivityGraphic>(pane.Row(1)), 2);
    EXPECT_EQ(redraws.Taken(), (Entries{{&pane, pane.RowKey(1)}}));

    // An item of a plan the pane does not show.
    PublishEvent(new PlanDropAssignmentEvent(other.AddItem(0, OnDay(5)), nullptr));
    EXPECT_TRUE(redraws.Taken().empty());
}

TEST_F(PlanActivityViewBehaviourTest, RowsShowingAProjectOrActivityAreRedrawnOnce)
{
    // The bindings keep the whole result alive to the end of the test, and with it the Abe on row
    // 1. The redraws caused by showing the project are then taken out of the log, so the first
    // case starts with an empty one.
    auto [first, second, third, hidden, abe] = ShowProject();
    (void)redraws.Taken();
    const int row0 = pane.RowKey(0), row1 = pane.RowKey(1), row2 = pane.RowKey(2);
    // A project of the same plan but without activities, so no row shows it.
    Project<Time> elsewhere(&plan.plan, &plan.plan.GetProjectList());

    struct Case {
        Event* event;
        Entries redrawn;
    };
    for (const Case& c : {
             // Row 0 holds two bars of the project yet is redrawn once. Row 1 shows the project
             // only through an Abe and is not redrawn, neither for the project nor for hidden
             // itself. The text event carries no activity here, so its task alone must lead to the
             // row.
             Case{new ProjectAttribChangedEvent(&project), {{&pane, row0}, {&pane, row2}}},
             Case{new ProjectAttribChangedEvent(&elsewhere), {}},
             Case{new ProjectActivityAttribEvent(third), {{&pane, row2}}},
             Case{new ProjectActivityAttribEvent(hidden), {}},
             Case{new ProjectActivityTextEvent(nullptr, plan.TaskAt(1)), {{&pane, row1}}},
             Case{new ProjectActivityTextEvent(nullptr, other.TaskAt(0)), {}},
             Case{new PlanRowChangedEvent(plan.TaskAt(2)), {{&pane, row2}}},
         }) {
        PublishEvent(c.event);
        EXPECT_EQ(redraws.Taken(), c.redrawn);
    }

    // Empties the window's update area, so that what is invalid afterwards comes from the event
    // alone.
    ValidateRect(pane, nullptr);
    PublishEvent(new PlanProjectsChangedEvent);
    RECT client{};
    pane.GetClientRect(&client);
    const RECT invalid = UpdateArea(pane);
    // A change of the projects as a whole invalidates the full client area in one go, and so logs
    // no single row.
    EXPECT_TRUE(EqualRect(&invalid, &client));
    EXPECT_TRUE(redraws.Taken().empty());
}

// One index lives through every change of the bars and rows, as the behaviour's does: after each,
// it names the row a full walk of the picture names, for activities on rows, moved, gone and shown
// only as an Abe.
TEST_F(PlanActivityViewBehaviourTest, IndexedRowOfAnActivityIsTheRowAFullWalkFinds)
{
    auto [first, second, third, hidden, abe] = ShowProject();

    // The slow but plain answer to compare with: the finder writes the row's key through the
    // reference, and -1 stays when the walk meets no bar of the activity.
    auto fullWalk = [&](ProjectActivity<Time>* activity) {
        int key = -1;
        DoContainProjectActivity find(activity, key);
        pane.GetPicture()->AcceptAll(&find);
        return key;
    };
    // Checks the walk itself first. Otherwise index and walk could agree on -1 everywhere and the
    // test would pass without finding anything.
    ASSERT_EQ(fullWalk(third), pane.RowKey(2));
    ActivityRowIndex index;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on one another and must keep their order. By the third, first has no bar, so
    // a key the index still remembers from row 0 would be wrong; in the last it returns on row 2,
    // though its item lies on row 0.
    for (const Step& step : {
             Step{"as built", [] {}},
             Step{"second leaves row 0 for row 1",
                  [&] {
                      PublishEvent(new PlanRemoveProjectActivityEvent(plan.TaskAt(0), second));
                      PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(1), second));
                  }},
             Step{"first leaves the pane",
                  [&] { PublishEvent(new PlanRemoveProjectActivityEvent(plan.TaskAt(0), first)); }},
             Step{"the rows are made again", [&] { Rebuild(pane); }},
             Step{"first and third come back on row 2",
                  [&] {
                      PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(2), first));
                      PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(2), third));
                  }},
         }) {
        step.change();
        // All four are asked after each change, also those the step did not touch, since a change
        // to one row must not spoil what the index knows of the others.
        for (auto* activity : {first, second, third, hidden})
            EXPECT_EQ(index.Find(pane.GetPicture(), activity), fullWalk(activity)) << step.what;
    }
}

// The flags and gestures that the activity's menu and dialogs put on its bar.
TEST_F(PlanActivityViewBehaviourTest, MarkersAndGesturesGoOnTheActivitysBar)
{
    ProjectActivity<Time>* activity = NewActivity(project, 1, {4, 5});
    PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(1), activity));
    (void)redraws.Taken();
    // Point and constraint live on the stack and reach the pane only as pointers in events; their
    // markers are taken off again before the test ends.
    DecisionPoint<Time> point(0, activity, Range<Day<TimeSpan>>());
    AbsoluteConstraint<Time> absolute(0, activity, Date(2024, 1, 4), Date(2024, 1, 9));
    const Entries row1{{&pane, pane.RowKey(1)}};

    // Markers appear only on a bar that shows its decision points.
    PublishEvent(new PlanAddDecisionPointEvent(&point));
    EXPECT_EQ(CountIn<PlanDecisionPointGraphic>(pane.Row(1)), 0);
    // Removing a marker that was never shown must do no harm. Whether it redraws is left open, so
    // the log is emptied after it.
    PublishEvent(new PlanRemoveDecisionPointEvent(&point));
    (void)redraws.Taken();
    // Bars start with decision points off, as the count of 0 above shows; from here on the same
    // event yields a marker.
    FindIn<PlanProjectGraphic>(pane.Row(1))->ToggleDecisionPoints();
    PublishEvent(new PlanAddDecisionPointEvent(&point));
    EXPECT_EQ(CountIn<PlanDecisionPointGraphic>(pane.Row(1)), 1);
    PublishEvent(new PlanRemoveDecisionPointEvent(&point));
    EXPECT_EQ(CountIn<PlanDecisionPointGraphic>(pane.Row(1)), 0);
    PublishEvent(new PlanAddAbsoluteConstraintEvent(&absolute));
    EXPECT_EQ(CountIn<PlanAbsoluteConstraintGraphic>(pane.Row(1)), 1);
    PublishEvent(new PlanRemoveAbsoluteConstraintEvent(&absolute));
    EXPECT_EQ(CountIn<PlanAbsoluteConstraintGraphic>(pane.Row(1)), 0);
    PublishEvent(new RequestSplitPlanProjectActivityEvent(activity));
    EXPECT_EQ(CountIn<SplitPlanProjectActivityGraphic>(pane.Row(1)), 1);
    PublishEvent(new RequestAssignOvertimeEvent(activity));
    EXPECT_EQ(CountIn<AssignOvertimeGraphic>(pane.Row(1)), 1);
    // Six events since the log was last emptied: a decision point added and removed, a constraint
    // added and removed, the split and the overtime gesture. Each redraws row 1 once, and
    // switching the decision points on adds no entry.
    EXPECT_EQ(redraws.Taken(), (Entries{row1[0], row1[0], row1[0], row1[0], row1[0], row1[0]}));

    // An activity on no row of the pane.
    ProjectActivity<Time> nowhere(&project);
    DecisionPoint<Time> elsewhere(0, &nowhere, Range<Day<TimeSpan>>());
    PublishEvent(new PlanAddDecisionPointEvent(&elsewhere));
    PublishEvent(new RequestAssignOvertimeEvent(&nowhere));
    EXPECT_TRUE(redraws.Taken().empty());
}

// A marker leaves its activity's bar also when the bar is greyed (another project than the PERT
// project) or hidden (project mode): a marker left behind outlives its decision point or constraint,
// which an undone addition frees when the history lets it go.
TEST_F(PlanActivityViewBehaviourTest, MarkersLeaveTheActivitysBarAlsoWhenTheBarIsGreyedOrHidden)
{
    struct Case {
        const char* name;
        std::function<void(Graphic*)> decorate;
    };
    // The decorators are made for their effect on the bar's place in the picture, so their
    // pointers are not kept. The plain case shows that the steps work without one.
    const Case cases[] = {
        {"plain", [](Graphic*) {}},
        {"greyed", [](Graphic* bar) { new DeactivateDecorator(bar); }},
        {"hidden", [](Graphic* bar) { new HideDecorator(bar); }},
    };
    // A new activity per case, on the 4th, 7th and 10th, so their items on row 1 do not overlap.
    int day = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectActivity<Time>* activity = NewActivity(project, 1, {day});
        day += 3;
        PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(1), activity));
        // Qualified because the BarOf above, which looks for an item's bar, hides the one from
        // activity_pane.
        auto* bar = activity_pane::BarOf<PlanProjectGraphic>(pane.Row(1), activity);
        ASSERT_NE(bar, nullptr);
        // Switched on before the bar is decorated; without it no decision point marker would
        // appear and the count of 1 below would fail.
        bar->ToggleDecisionPoints();
        c.decorate(bar);
        // Both end with this pass of the loop while the bar stays on row 1, so a marker left on it
        // would point to an object that is gone.
        DecisionPoint<Time> point(0, activity, Range<Day<TimeSpan>>());
        AbsoluteConstraint<Time> absolute(0, activity, Date(2024, 1, 4), Date(2024, 1, 9));
        PublishEvent(new PlanAddDecisionPointEvent(&point));
        PublishEvent(new PlanAddAbsoluteConstraintEvent(&absolute));
        // Counts under this bar and not in the whole row, where the bars of earlier cases still
        // are. That the marker is there first gives the later 0 its meaning.
        EXPECT_EQ(CountIn<PlanDecisionPointGraphic>(bar), 1);
        EXPECT_EQ(CountIn<PlanAbsoluteConstraintGraphic>(bar), 1);
        PublishEvent(new PlanRemoveDecisionPointEvent(&point));
        PublishEvent(new PlanRemoveAbsoluteConstraintEvent(&absolute));
        EXPECT_EQ(CountIn<PlanDecisionPointGraphic>(bar), 0);
        EXPECT_EQ(CountIn<PlanAbsoluteConstraintGraphic>(bar), 0);
    }
}

// The project shown in PERT mode has one constraint when PERT mode goes on; constraints are then
// added, edited and removed in it and in another project of the plan.
TEST_F(PlanActivityViewBehaviourTest, ConstraintLinesExistOnlyForThePertProject)
{
    ProjectActivity<Time>* a = NewActivity(project, 0, {4});
    ProjectActivity<Time>* b = NewActivity(project, 1, {8});
    ProjectActivity<Time>* c = NewActivity(project, 2, {10});
    // Added before PERT mode goes on and without an event, so its line must come from the
    // project's own list when the mode starts.
    project.AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, 0, 5));
    Project<Time> notShown(&plan.plan, &plan.plan.GetProjectList());
    ProjectActivity<Time>* d = NewActivity(notShown, 0, {12});
    ProjectActivity<Time>* e = NewActivity(notShown, 1, {13});
    // The bars the lines run between.
    for (ProjectActivity<Time>* activity : {a, b, c})
        PublishEvent(new PlanAddProjectActivityEvent(TaskOfRow(activity), activity));
    // The result is not used: the call makes sure that the manager exists before the two events it
    // has to hear.
    GetPlanProjectModeManager();
    // The project is selected first, as PERT mode goes on for the selected project.
    PublishEvent(new ProjectSelectedEvent(&project));
    PublishEvent(new TogglePertModeEvent);
    ASSERT_EQ(GetPlanProjectModeManager().IsPertMode(), 1);
    // Gives -1 when there is no constraint picture at all, which is what PERT mode switched off
    // looks like, as against 0 for a picture without lines.
    auto lines = [&] {
        auto* picture = FindIn<ConstraintPicture>(pane.GetPicture());
        return picture ? CountIn<PlanConstraintGraphic>(picture) : -1;
    };
    EXPECT_EQ(lines(), 1);

    // Not the PERT project: no line, nothing to repaint.
    auto* elsewhere = new RelativeConstraint<Time>(0, d, e, 0, 5);
    notShown.AddRelativeConstraint(elsewhere);
    ValidateRect(pane, nullptr);
    PublishEvent(new PlanAddConstraintEvent(elsewhere));
    EXPECT_EQ(lines(), 1);
    const RECT untouched = UpdateArea(pane);
    EXPECT_TRUE(IsRectEmpty(&untouched));

    // From b to c, next to the line from a to b, so b's bar ends one line and begins another.
    auto* added = new RelativeConstraint<Time>(0, b, c, 0, 5);
    project.AddRelativeConstraint(added);
    PublishEvent(new PlanAddConstraintEvent(added));
    EXPECT_EQ(lines(), 2);
    // A walk of all but the rows meets both lines, as a whole walk does, and no bar.
    struct Count : Visitor {
        int lines = 0;
        int bars = 0;
        // Counts, then returns 0 through the comma operator. The walk goes on after a 0, or it
        // could not meet both lines.
        int VisitPlanConstraintGraphic(PlanConstraintGraphic*) override { return ++lines, 0; }
        int VisitPlanProjectGraphic(PlanProjectGraphic*) override { return ++bars, 0; }
    } whole, butRows;
    pane.GetPicture()->AcceptAll(&whole);
    AcceptAllButRows(pane.GetPicture(), butRows);
    EXPECT_EQ(butRows.lines, 2);
    EXPECT_EQ(whole.lines, 2);
    EXPECT_EQ(butRows.bars, 0);
    // Shows that the visitor does count bars when it meets them, so the 0 above means that the
    // rows were left out.
    EXPECT_GT(whole.bars, 0);

    // The line's area is repainted when the constraint is edited and when it goes.
    PlanConstraintGraphic* line = nullptr;
    // Found by its constraint, so the test does not depend on the order of the lines in the
    // picture.
    for (Graphic* g : FindIn<ConstraintPicture>(pane.GetPicture())->GetChildren())
        if (auto* l = dynamic_cast<PlanConstraintGraphic*>(g); l->GetConstraint() == added) line = l;
    ASSERT_NE(line, nullptr);
    // The area of the line's two bars.
    const RECT area = line->GetRect();
    ASSERT_FALSE(IsRectEmpty(&area));
    const RECT device = DeviceArea(pane, area);
    // Edit must come before removal, which takes the line away. Both events expect the same area,
    // since the constraint itself is not changed between them.
    for (Event* event : {static_cast<Event*>(new PlanEditConstraintEvent(added)),
                         static_cast<Event*>(new PlanRemoveConstraintEvent(added))}) {
        ValidateRect(pane, nullptr);
        PublishEvent(event);
        const RECT invalid = UpdateArea(pane);
        // Equality asks for the line's whole area and no more: repainting the full pane would fail
        // as well.
        EXPECT_TRUE(EqualRect(&invalid, &device))
            << invalid.left << "," << invalid.top << "," << invalid.right << "," << invalid.bottom << " "
            << device.left << "," << device.top << "," << device.right << "," << device.bottom;
    }
    EXPECT_EQ(lines(), 1);
    // This constraint never had a line, so its removal must not take away the one that is left.
    PublishEvent(new PlanRemoveConstraintEvent(elsewhere));
    EXPECT_EQ(lines(), 1);

    PublishEvent(new TogglePertModeEvent);
    EXPECT_EQ(lines(), -1);
    // Deselects the project while it still exists; the fixture destroys it right after the test.
    PublishEvent(new ProjectSelectedEvent(nullptr));
}
// The outcomes the drop test tells apart. None means that no strategy was made; Other catches one
// of an unexpected type, so that it fails the comparison.
enum class Target { None, Item, Activity, TemplateProject, PlanProjectMove, Other };

// Template projects and moved plan projects share one drop target class and differ only in the
// behaviour inside it, so those two need a second cast on that behaviour.
Target TargetOf(IPlanViewDropTargetImpl* impl)
{
    if (!impl) return Target::None;
    if (dynamic_cast<PlanItemDropTargetImpl*>(impl)) return Target::Item;
    if (dynamic_cast<DragProjectActivityDropTargetImpl*>(impl)) return Target::Activity;
    auto* project = dynamic_cast<DragProjectDropTargetImpl*>(impl);
    if (project && dynamic_cast<DropTemplateProjectBehaviour*>(project->GetBehaviour()))
        return Target::TemplateProject;
    if (project && dynamic_cast<MovePlanProjectBehaviour*>(project->GetBehaviour()))
        return Target::PlanProjectMove;
    return Target::Other;
}

// A template activity dragged in (13), a plan project dragged to a new place (14).
TEST_F(PlanActivityViewBehaviourTest, EachDragKindGetsItsDropStrategy)
{
    ProjectActivity<Time>* moved = NewActivity(project, 0, {4, 5});
    ModelTemplate source(nullptr, Range<TimeSpan>(TimeSpan::Zero(), TimeSpan(14, 0, 0, 0)));
    ProjectActivity<TimeSpan> templateActivity(source.GetProject());
    DragingProjectActivity<TimeSpan> templateDrag;
    templateDrag.activity = &templateActivity;
    DragingProjectActivity<Time> activityDrag;
    activityDrag.activity = moved;
    // The drag record keeps only the address of this map, so the map is declared before it and
    // outlives it.
    std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*> lookup;
    ProjectDragRecord projectDrag;
    projectDrag.dragObject = std::make_unique<DragingProjectActivity<TimeSpan>>();
    projectDrag.activity = moved;
    projectDrag.lookup = &lookup;

    struct Case {
        int kind;
        void* payload;
        Target target;
    };
    // Payloads travel as void pointers, so the kind alone says which type to read: the pairs here
    // must match. Kinds 13 and 14 yield no strategy without a payload.
    std::vector<Case> cases{{12, &activityDrag, Target::Activity},
                            {13, &templateDrag, Target::TemplateProject},
                            {14, &projectDrag, Target::PlanProjectMove},
                            {13, nullptr, Target::None},
                            {14, nullptr, Target::None}};
    // These kinds get the item strategy even with a null payload.
    for (int kind : {1, 2, 3, 4, 5, 7, 8, 10, 11})
        cases.push_back({kind, nullptr, Target::Item});
    // The numbers around and between the known kinds: below the range, its gaps at 6 and 9, and
    // beyond its end.
    for (int kind : {-1, 0, 6, 9, 15, 300})
        cases.push_back({kind, nullptr, Target::None});
    for (const Case& c : cases) {
        DragSession session(c.kind, c.payload, &pane);
        // The caller owns the strategy. Being declared after the session, it goes first at the end
        // of each pass, so the items that a kind 14 strategy takes out of their row do not stay
        // out for the next case.
        std::unique_ptr<IPlanViewDropTargetImpl> impl(
            pane.CreateDropTargetImpl(&session, &pane.GetDropTarget()));
        EXPECT_EQ(TargetOf(impl.get()), c.target) << "kind " << c.kind;
    }

    // The project drag shows the copy's record and moves the grabbed activity; its items are out of
    // their row while the drop strategy lives.
    DragSession session(14, &projectDrag, &pane);
    // The cast needs no check, as the loop above has already shown what kind 14 yields with this
    // payload.
    auto* impl =
        static_cast<DragProjectDropTargetImpl*>(pane.CreateDropTargetImpl(&session, &pane.GetDropTarget()));
    EXPECT_EQ(impl->GetDragObject(), projectDrag.dragObject.get());
    EXPECT_EQ(static_cast<MovePlanProjectBehaviour*>(impl->GetBehaviour())->GetMoving().front(), moved);
    // Deleted by hand while the session and the drag record it was made from still exist.
    delete impl;
}
} // namespace
