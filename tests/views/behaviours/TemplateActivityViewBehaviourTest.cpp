/*
 * Exercises a window that shows a project template, with a second window on another template open
 * beside it. The fixture gives each pane its own plan. The tests change a model, publish an event
 * on the event bus and then count graphics in a row or picture, read the redraw log or compare the
 * invalid area of both windows. The second window shows that an event of one template leaves the
 * other's rows and lines alone. A last test asks the pane which drop strategy it makes for each
 * kind of drag.
 */
#include "views/behaviours/TemplateActivityViewBehaviour.h"
#include "../ActivityPaneFixture.h"

#include "app/settings/Options.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/assignments/TemplateDropAssignmentEvent.h"
#include "commands/projects/TemplateAddConstraintEvent.h"
#include "commands/projects/TemplateEditConstraintEvent.h"
#include "commands/projects/TemplateRemoveConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/RelativeConstraint.h"
#include "dragdrop/DragSession.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/decision-points/TemplateAddDecisionPointEvent.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateRemoveDecisionPointEvent.h"
#include "graphics/gestures/RequestSplitTemplateProjectActivityEvent.h"
#include "graphics/gestures/SplitTemplateProjectActivityGraphic.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/project-drag/DragProjectActivityDropTargetImpl.h"
#include "interaction/project-drag/DragProjectDropTargetImpl.h"
#include "interaction/project-drag/DropTemplateProjectBehaviour.h"
#include "interaction/project-drag/ProjectDragRecord.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "platform/win/base/Rect.h"
#include "views/behaviours/MovePlanProjectBehaviour.h"
#include "views/templates/CreateTemplateConstraintPictureRequest.h"
#include "views/templates/RemoveTemplateConstraintPictureRequest.h"

#include <map>
#include <memory>

namespace
{
using namespace activity_pane;
using Pane = ActivityPane<TemplateActivityViewBehaviour, ModelTemplate, TemplateLeafActivityItemBehaviour>;
using Entries = std::vector<RedrawLog::Entry>;
using Template = TeamPlan<TimeSpan, ModelTemplate>;

// Template time is an offset from zero and not a date: OnDay(6) runs from day 6 at 0:00 to day 7
// at 0:00, so neighbouring days share a boundary.
Range<TimeSpan> OnDay(int day)
{
    return Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0));
}

// Two project templates of two weeks with two task rows each, open in two windows at once.
class TemplateActivityViewBehaviourTest : public ActivityPaneTest
{
protected:
    void SetUp() override
    {
        ActivityPaneTest::SetUp();
        Show(mine, 0);
        Show(theirs, 1);
    }
    void TearDown() override
    {
        // Both plans are detached while the panes, the templates and the base fixture's own parts
        // still exist; the base is torn down last.
        mine.DetachPlan();
        theirs.DetachPlan();
        ActivityPaneTest::TearDown();
    }

    // An activity of the template's project with one item on each of the days of the task's row.
    static ProjectActivity<TimeSpan>* NewActivity(Template& in, int task, std::initializer_list<int> days)
    {
        // The activity joins the project before its items refer to it. Days {2, 3} give two items
        // of one day each on the same row that share one activity, which is why such a row is
        // expected to show a single bar.
        Project<TimeSpan>* project = in.plan.GetProject();
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        for (int day : days)
            in.AddItem(task, OnDay(day))->SetProjectActivity(activity);
        return activity;
    }
    static void PertOn(Template& in)
    {
        // The request names the template by its instance, and that decides which window answers:
        // PertOn(own) leaves the other window out of PERT mode.
        PublishEvent(new CreateTemplateConstraintPictureRequest(in.Instance(), in.plan.GetProject()));
    }
    // The lines the window shows; -1 when it is not in PERT mode.
    static int Lines(Pane& pane)
    {
        // PERT mode is recognised by the picture that holds the lines. So 0 means the mode is on
        // for a template without constraints, while -1 means there is no such picture at all.
        auto* picture = FindIn<ConstraintPicture>(pane.GetPicture());
        return picture ? CountIn<TemplateConstraintGraphic>(picture) : -1;
    }

    // The order of these members matters: the templates are built from weeks and the panes from
    // the address of a template's plan. Built in this order, they are destroyed in reverse, panes
    // first.
    const Range<TimeSpan> weeks{TimeSpan::Zero(), TimeSpan(14, 0, 0, 0)};
    Template own{weeks, 2, 1};
    Template another{weeks, 2, 0};
    Pane mine{&own.plan};
    Pane theirs{&another.plan};
};

TEST_F(TemplateActivityViewBehaviourTest, ColourIsTheTemplateOptionAndTimeStartsAtZero)
{
    TemplateActivityViewBehaviour* behaviour = mine.GetBehaviour();
    EXPECT_EQ(behaviour->GetOriginMinutes(), 0);
    EXPECT_EQ(behaviour->GetOriginWeekday(), 0);
    EXPECT_EQ(behaviour->GetPlanInstance(), own.Instance());
    // The flag is set through the behaviour but read from the plan, which shows that the call
    // reaches the plan object itself.
    behaviour->SetCommandPending(1);
    EXPECT_EQ(own.plan.IsBusy(), 1);
    behaviour->SetCommandPending(0);
    EXPECT_EQ(own.plan.IsBusy(), 0);
    // Neither one day nor seven days to a column may move the origin, since template time is
    // counted from zero and has no weekday to line up with.
    for (const int days : {1, 7}) {
        UseResolution(days);
        Rebuild(mine);
        EXPECT_EQ(mine.GetTimeOrigin(), 0) << days;
    }
    UseResolution(1);
    Rebuild(mine);

    // The behaviour is asked again after each change, with no rebuild in the loop, so a colour
    // remembered from an earlier read would fail on the second round.
    for (const COLORREF colour : {RGB(200, 220, 180), RGB(230, 210, 250)}) {
        GetOptions().SetSkabelonColor(colour);
        EXPECT_EQ(mine.GetBehaviour()->GetBackgroundColour(), colour);
        EXPECT_EQ(EmptyCellColour(mine), colour);
    }
}

// Both windows are in PERT mode. A constraint of this template gets a line in this window only;
// the other window never holds a line of a template it does not show.
TEST_F(TemplateActivityViewBehaviourTest, ConstraintLinesStayInTheWindowOfTheirTemplate)
{
    ProjectActivity<TimeSpan>* a = NewActivity(own, 0, {1});
    ProjectActivity<TimeSpan>* b = NewActivity(own, 1, {3});
    ProjectActivity<TimeSpan>* c = NewActivity(own, 0, {5});
    // The bars the lines run between.
    Rebuild(mine);
    Project<TimeSpan>* project = own.plan.GetProject();
    // Added before PERT mode: no line until PERT mode builds the lines from the project.
    auto* early = new RelativeConstraint<TimeSpan>(0, a, b, 0, 5);
    project->AddRelativeConstraint(early);
    PublishEvent(new TemplateAddConstraintEvent(early));
    EXPECT_EQ(Lines(mine), -1);
    PertOn(own);
    EXPECT_EQ(Lines(mine), 1);
    EXPECT_EQ(Lines(theirs), -1);
    PertOn(another);
    EXPECT_EQ(Lines(theirs), 0);

    auto* added = new RelativeConstraint<TimeSpan>(0, b, c, 0, 5);
    project->AddRelativeConstraint(added);
    // The event carries the constraint and no template instance, so its window has to be found
    // from the constraint itself. Both windows are in PERT mode here: this one goes from 1 line to
    // 2, the other stays at 0.
    PublishEvent(new TemplateAddConstraintEvent(added));
    EXPECT_EQ(Lines(mine), 2);
    EXPECT_EQ(Lines(theirs), 0);

    // The picture also holds the line of the early constraint, so the wanted one is picked by the
    // constraint it draws.
    TemplateConstraintGraphic* line = nullptr;
    for (Graphic* g : FindIn<ConstraintPicture>(mine.GetPicture())->GetChildren())
        if (auto* l = dynamic_cast<TemplateConstraintGraphic*>(g); l->GetConstraint() == added) line = l;
    ASSERT_NE(line, nullptr);
    // The area of the line's two bars.
    const RECT area = line->GetRect();
    ASSERT_FALSE(IsRectEmpty(&area));
    // Taken while the line still exists. The loop below works with this copy, because the remove
    // event takes the line out of the picture.
    const RECT device = DeviceArea(mine, area);
    // Edit has to come before remove, as it needs the line in place. Both are expected to
    // invalidate the same area: one to draw the line anew, the other to clear where it was.
    for (Event* event : {static_cast<Event*>(new TemplateEditConstraintEvent(added)),
                         static_cast<Event*>(new TemplateRemoveConstraintEvent(added))}) {
        // Emptying both update areas first means that what is read after the event was caused by
        // that event and not by the constraint added earlier.
        ValidateRect(mine, nullptr);
        ValidateRect(theirs, nullptr);
        PublishEvent(event);
        const RECT invalid = UpdateArea(mine), elsewhere = UpdateArea(theirs);
        EXPECT_TRUE(EqualRect(&invalid, &device));
        EXPECT_TRUE(IsRectEmpty(&elsewhere));
    }
    // The test does not take the constraint out of the project, so the fall from 2 lines to 1
    // comes from the event.
    EXPECT_EQ(Lines(mine), 1);

    // A request for the other template leaves this window's lines alone.
    PublishEvent(new RemoveTemplateConstraintPictureRequest(another.Instance()));
    EXPECT_EQ(Lines(mine), 1);
    EXPECT_EQ(Lines(theirs), -1);
    PublishEvent(new RemoveTemplateConstraintPictureRequest(own.Instance()));
    EXPECT_EQ(Lines(mine), -1);
}

// Counts the pieces with a partner in a graphic and everything below it. The walk is recursive
// because pieces may sit at any depth under the row's graphic; an open piece adds 0. The graphic
// must not be null, since its children are asked for without a test.
int StaffedPieces(Graphic* graphic)
{
    int staffed = 0;
    if (auto* piece = dynamic_cast<AssignmentGraphic<Task, Resource, TimeSpan>*>(graphic))
        staffed += piece->GetAssignment()->GetPartner() ? 1 : 0;
    for (Graphic* child : graphic->GetChildren())
        staffed += StaffedPieces(child);
    return staffed;
}

// The events of this template change this window's rows; those of the other template change only
// the other window's.
TEST_F(TemplateActivityViewBehaviourTest, TemplateEventsChangeOnlyTheRowsOfTheirTemplate)
{
    auto* item = own.AddItem(0, OnDay(6));
    Rebuild(mine);
    ASSERT_EQ(StaffedPieces(mine.Row(0)), 0);
    // Staffed after the rebuild, so the row was last drawn with an open item. The final step, the
    // drop on this item, is the one expected to redraw row 0 and bring the staffed piece in.
    own.Staff(item, 0, OnDay(6));
    ProjectActivity<TimeSpan>* activity = NewActivity(own, 1, {2, 3});
    ProjectActivity<TimeSpan>* foreign = NewActivity(another, 1, {2});
    // The add and remove events take the address of this local, so it has to outlive the whole
    // loop.
    DecisionPoint<TimeSpan> point(0, activity, Range<Day<TimeSpan>>());
    const Entries row0{{&mine, mine.RowKey(0)}}, row1{{&mine, mine.RowKey(1)}};
    const Entries theirRow1{{&theirs, theirs.RowKey(1)}};

    // The three counts describe row 1 of this window after the step, even when the event is meant
    // for the other window; redrawn lists the rows of either window that the step may redraw.
    struct Step {
        Event* event;
        int bars, markers, splits;
        Entries redrawn;
    };
    // The steps build on each other and can't be reordered freely: the bar comes with the first,
    // the marker with the third, the split with the fourth, and removing the activity takes the
    // split away with the bar. The text event that pairs the other template's instance with a task
    // of this one fits neither window, so it redraws nothing.
    for (const Step& step : {
             Step{new TemplateAddProjectActivityEvent(own.TaskAt(1), activity), 1, 0, 0, row1},
             Step{new TemplateAddProjectActivityEvent(another.TaskAt(1), foreign), 1, 0, 0, theirRow1},
             Step{new TemplateAddDecisionPointEvent(&point), 1, 1, 0, row1},
             Step{new RequestSplitTemplateProjectActivityEvent(activity), 1, 1, 1, row1},
             Step{new RequestSplitTemplateProjectActivityEvent(foreign), 1, 1, 1, theirRow1},
             Step{new ProjectActivityTextEvent(own.Instance(), own.TaskAt(1)), 1, 1, 1, row1},
             Step{new ProjectActivityTextEvent(another.Instance(), own.TaskAt(1)), 1, 1, 1, {}},
             Step{new TemplateRemoveDecisionPointEvent(&point), 1, 0, 1, row1},
             Step{new TemplateRemoveProjectActivityEvent(own.TaskAt(1), activity), 0, 0, 0, row1},
             Step{new TemplateDropAssignmentEvent(another.AddItem(0, OnDay(6)), nullptr), 0, 0, 0, {}},
             Step{new TemplateDropAssignmentEvent(item, nullptr), 0, 0, 0, row0},
         }) {
        PublishEvent(step.event);
        // The bar shows its decision points, as after "Show decision points".
        if (auto* bar = FindIn<TemplateProjectGraphic>(mine.Row(1)); bar && !bar->ShowsDecisionPoints())
            bar->ToggleDecisionPoints();
        EXPECT_EQ(CountIn<TemplateProjectGraphic>(mine.Row(1)), step.bars);
        EXPECT_EQ(CountIn<TemplateDecisionPointGraphic>(mine.Row(1)), step.markers);
        EXPECT_EQ(CountIn<SplitTemplateProjectActivityGraphic>(mine.Row(1)), step.splits);
        // Each step expects its own entries and none from earlier steps, so reading the log also
        // has to empty it.
        EXPECT_EQ(redraws.Taken(), step.redrawn);
    }
    // The item's bar was made again with the dropped employee.
    EXPECT_EQ(StaffedPieces(mine.Row(0)), 1);
    // A count of 1 shows that the new bar replaced the old one and was not added beside it.
    EXPECT_EQ(CountIn<TemplateActivityGraphic>(mine.Row(0)), 1);
}

// The drag records of an activity of an open plan, as the plan view's drags carry them.
struct OpenPlanForDrags {
    OpenPlanForDrags()
    {
        activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        plan.AddItem(0, Range<Time>(Date(2024, 1, 4), Date(2024, 1, 5)))->SetProjectActivity(activity);
        activityDrag.activity = activity;
        projectDrag.dragObject = std::make_unique<DragingProjectActivity<TimeSpan>>();
        projectDrag.activity = activity;
        // The record keeps an address inside this object, and project does the same with plan, so
        // the struct has to stay in place for as long as a drag uses it.
        projectDrag.lookup = &lookup;
    }

    TeamPlan<Time, OpenPlan> plan{Range<Time>(Date(2024, 1, 1), Date(2024, 3, 31)), 1, 0};
    Project<Time> project{&plan.plan, &plan.plan.GetProjectList()};
    ProjectActivity<Time>* activity = nullptr;
    DragingProjectActivity<Time> activityDrag;
    std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*> lookup;
    ProjectDragRecord projectDrag;
};

enum class Target { None, Item, Activity, TemplateProject, PlanProject, Other };

// Drags of template projects and plan projects share one drop target class and differ in the
// behaviour it holds, so a second cast on the behaviour tells them apart. A target that fits no
// branch gives Other, which no case expects, and so shows up as a failure.
Target TargetOf(IPlanViewDropTargetImpl* impl)
{
    if (!impl) return Target::None;
    if (dynamic_cast<PlanItemDropTargetImpl*>(impl)) return Target::Item;
    if (dynamic_cast<DragProjectActivityDropTargetImpl*>(impl)) return Target::Activity;
    auto* project = dynamic_cast<DragProjectDropTargetImpl*>(impl);
    if (project && dynamic_cast<DropTemplateProjectBehaviour*>(project->GetBehaviour()))
        return Target::TemplateProject;
    if (project && dynamic_cast<MovePlanProjectBehaviour*>(project->GetBehaviour()))
        return Target::PlanProject;
    return Target::Other;
}

// Every drag gets the strategy it gets over the plan view: a template activity of this window, and
// also a plan project activity (12) or plan project (14), whose drops no template row takes.
TEST_F(TemplateActivityViewBehaviourTest, EveryDragGetsTheStrategyOfThePlanView)
{
    ProjectActivity<TimeSpan>* grabbed = NewActivity(own, 0, {1, 2});
    DragingProjectActivity<TimeSpan> templateDrag;
    templateDrag.activity = grabbed;
    OpenPlanForDrags plans;
    struct Case {
        int kind;
        void* payload;
        Target target;
    };
    std::vector<Case> cases{{12, &plans.activityDrag, Target::Activity},
                            {13, &templateDrag, Target::TemplateProject},
                            {14, &plans.projectDrag, Target::PlanProject}};
    // No payload is given for these kinds, so the strategy has to be chosen from the kind alone.
    for (int kind : {1, 2, 3, 4, 5, 7, 8, 10, 11})
        cases.push_back({kind, nullptr, Target::Item});
    // Gaps between the known kinds, a negative one and some beyond the last must give no target.
    for (int kind : {-1, 0, 6, 9, 15, 300})
        cases.push_back({kind, nullptr, Target::None});
    for (const Case& c : cases) {
        // The target is made from the session's address and declared after it, so it is destroyed
        // first.
        DragSession session(c.kind, c.payload, &mine);
        std::unique_ptr<IPlanViewDropTargetImpl> impl(
            mine.CreateDropTargetImpl(&session, &mine.GetDropTarget()));
        EXPECT_EQ(TargetOf(impl.get()), c.target) << "kind " << c.kind;
    }
    DragSession session(13, &templateDrag, &mine);
    std::unique_ptr<IPlanViewDropTargetImpl> impl(mine.CreateDropTargetImpl(&session, &mine.GetDropTarget()));
    // These casts rest on the result expected for kind 13 in the cases above.
    auto* behaviour = static_cast<DropTemplateProjectBehaviour*>(
        static_cast<DragProjectDropTargetImpl*>(impl.get())->GetBehaviour());
    // The drag record was given just the grabbed activity, yet the behaviour must arrive at the
    // project that activity belongs to.
    EXPECT_EQ(behaviour->GetTemplateProject(), own.plan.GetProject());
    EXPECT_EQ(behaviour->IsMove(), 0);
}
} // namespace
