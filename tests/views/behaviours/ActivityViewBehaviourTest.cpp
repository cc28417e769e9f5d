#include "../ActivityViewFixture.h"
#include "TempFolder.h"

#include "app/settings/ProjectOptions.h"
#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "commands/structure/TaskStructureRebuildEvent.h"
#include "commands/structure/TaskStructureReorderEvent.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/plan/Task.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "views/drawing/MappedWindowDC.h"

namespace
{
using namespace activity_view;
using model_fixture::Period;

class ActivityViewBehaviourTest : public ActivityViewTest
{
protected:
    ActivityViewBehaviourTest() : plan(window, 3, 2), other(window, 1, 0) {}

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan;
    TeamPlan<Time> other;
};

// Every task-tree event of the view's plan is acted on, the same of another plan not at all.
TEST_F(ActivityViewBehaviourTest, TaskStructureEventsActOnlyForTheirPlan)
{
    CountingPlanView& view = NewView();
    AddPlanRow(view, plan.taskRows[0]);
    TestActivityBehaviour behaviour(&view, plan.Instance());
    struct Case {
        PlanKey plan;
        int changed, rebuilt, reordered;
    };
    for (const Case& c : {Case{PlanKeyOf(plan.Instance()), 1, 1, 1},
                          Case{PlanKeyOf(other.Instance()), 0, 0, 0}, Case{0, 0, 0, 0}}) {
        view.refreshes1 = view.refreshes2 = 0;
        plan.TaskAt(0)->SetPrecedingTask(plan.TaskAt(2));
        PublishEvent(new TaskStructureChangedEvent(c.plan));
        PublishEvent(new TaskStructureRebuildEvent(c.plan));
        PublishEvent(new TaskStructureReorderEvent(c.plan));
        EXPECT_EQ(view.refreshes1, c.changed);
        EXPECT_EQ(view.refreshes2, c.rebuilt);
        // A visited task learns it is first among its siblings.
        EXPECT_EQ(plan.TaskAt(0)->GetPrecedingTask() == nullptr, c.reordered == 1);
    }
}

// The reorder visitor meets the rows in the grid's order, not the structure's, each once.
TEST_F(ActivityViewBehaviourTest, ReorderHandsTheVisitorTheRowsInGridOrder)
{
    CountingPlanView& view = NewView();
    for (int task : {2, 0, 1})
        AddPlanRow(view, plan.taskRows[task]);
    TestActivityBehaviour behaviour(&view, plan.Instance());
    PublishEvent(new TaskStructureReorderEvent(PlanKeyOf(plan.Instance())));
    EXPECT_EQ(plan.TaskAt(2)->GetPrecedingTask(), nullptr);
    EXPECT_EQ(plan.TaskAt(0)->GetPrecedingTask(), plan.TaskAt(2));
    EXPECT_EQ(plan.TaskAt(1)->GetPrecedingTask(), plan.TaskAt(0));
}

// Sets the project option for one test and puts the old value back.
class ShowAssignments
{
public:
    explicit ShowAssignments(int on) : old_(GetProjectOptions().GetShowAssignments())
    {
        GetProjectOptions().SetShowAssignments(on);
    }
    ~ShowAssignments() { GetProjectOptions().SetShowAssignments(old_); }

private:
    ScopedUserFolders folders_;
    int old_;
};

// Rows: 0 shows employee 0 twice through assignment bars, 1 shows employee 1, 2 shows employee 0
// only through its project bar's activity.
TEST_F(ActivityViewBehaviourTest, ChangedEmployeeRedrawsEachRowShowingThemOnce)
{
    CountingPlanView& view = NewView();
    std::vector<PlanActivityPicture*> rows;
    for (int task = 0; task < 3; ++task)
        rows.push_back(AddPlanRow(view, plan.taskRows[task]));
    const Range<Time> jan = Period(Date(2024, 1, 8), Date(2024, 1, 9));
    const Range<Time> feb = Period(Date(2024, 2, 8), Date(2024, 2, 9));
    // An item bar shows the pieces its item has when it is made: staff first.
    for (const Range<Time>& period : {jan, feb}) {
        auto* item = plan.AddItem(0, period);
        plan.Staff(item, 0, period);
        rows[0]->AddChild(new PlanActivityGraphic(item));
    }
    auto* bobs = plan.AddItem(1, jan);
    plan.Staff(bobs, 1, jan);
    rows[1]->AddChild(new PlanActivityGraphic(bobs));
    Project<Time> project(&plan.plan, &plan.plan.projects);
    ProjectActivity<Time> activity(&project);
    const Range<Time> mar = Period(Date(2024, 3, 8), Date(2024, 3, 9));
    PlanItem<Task, Resource, Time>* item = plan.AddItem(2, mar);
    plan.Staff(item, 0, mar);
    activity.AddPlanItem(item);
    rows[2]->AddChild(new PlanProjectGraphic(&activity));
    TestActivityBehaviour behaviour(&view, plan.Instance());
    const int key0 = rows[0]->GetItemKey(), key1 = rows[1]->GetItemKey(), key2 = rows[2]->GetItemKey();

    struct Case {
        int showAssignments;
        int employee;
        std::vector<RedrawLog::Entry> person, resource;
    };
    for (const Case& c : {
             Case{0, 0, {}, {{&view, key0}}},
             Case{1, 0, {{&view, key0}, {&view, key2}}, {{&view, key0}}},
             Case{1, 1, {{&view, key1}}, {{&view, key1}}},
         }) {
        ShowAssignments option(c.showAssignments);
        PublishEvent(new PersonAttributesChangedEvent(plan.people[c.employee].get()));
        EXPECT_EQ(redraws.Taken(), c.person) << c.showAssignments << " " << c.employee;
        // The plan's own figure changes redraw the rows of assignment bars, whatever the option.
        PublishEvent(new ResourceAttributesChangedEvent(plan.EmployeeAt(c.employee)));
        EXPECT_EQ(redraws.Taken(), c.resource) << c.showAssignments << " " << c.employee;
    }
    activity.RemovePlanItem(item);
}

TEST_F(ActivityViewBehaviourTest, EmployeeWithoutAssignmentsInTheViewRedrawsNothing)
{
    CountingPlanView& view = NewView();
    AddPlanRow(view, plan.taskRows[0])->AddChild(new PlanActivityGraphic(plan.AddItem(0, window)));
    TestActivityBehaviour behaviour(&view, plan.Instance());
    ShowAssignments option(1);
    PublishEvent(new PersonAttributesChangedEvent(plan.people[0].get()));
    PublishEvent(new ResourceAttributesChangedEvent(plan.EmployeeAt(0)));
    EXPECT_TRUE(redraws.Taken().empty());
}

// A constraint line that covers the area it is given, whatever bars the view shows.
class PlacedLine : public PlanConstraintGraphic
{
public:
    PlacedLine(IPlanView* view, const RECT& rect) : PlanConstraintGraphic(view, nullptr), rect_(rect) {}
    RECT GetRect() override { return rect_; }
    void Place(const RECT& rect) { rect_ = rect; }

private:
    RECT rect_;
};

// Moves a constraint line as its activities move.
class MoveLine : public Command
{
public:
    MoveLine(PlacedLine* line, const RECT& to) : Command(0), line_(line), to_(to) {}
    int Do() override
    {
        line_->Place(to_);
        return 1;
    }

private:
    PlacedLine* line_;
    RECT to_;
};

RECT UpdateArea(CWnd& view)
{
    RECT area{};
    GetUpdateRect(view, &area, FALSE);
    return area;
}

RECT DeviceArea(TestPlanView& view, RECT area)
{
    MappedWindowDC dc(view.CreateGridDCSetup(), &view);
    dc->LPtoDP(&area);
    return area;
}

RECT Grown(RECT r)
{
    return RECT{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

void ExpectRect(const RECT& actual, const RECT& expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

// Without constraint lines the move collects nothing and repaints nothing.
TEST_F(ActivityViewBehaviourTest, ProjectMoveWithoutLinesLeavesBothAreasEmpty)
{
    CountingPlanView& view = NewView();
    AddPlanRow(view, plan.taskRows[0]);
    TestActivityBehaviour behaviour(&view, plan.Instance());
    ValidateRect(view, nullptr);
    Project<Time> project(&plan.plan, &plan.plan.projects);
    ProjectCompositeCommand<Time> command(&project);
    command.BeforeHook();
    ExpectRect(command.GetArea(), RECT{0, 0, 0, 0});
    command.AfterHook();
    EXPECT_FALSE(GetUpdateRect(view, nullptr, FALSE));
}

// Two activity views of different plans, each with a constraint line. A project of the first plan
// moves: its view repaints where its line was and where it is now; the other view stays as it is.
TEST_F(ActivityViewBehaviourTest, ProjectMoveRepaintsTheOldAndNewLinesOfItsOwnPlanOnly)
{
    CountingPlanView& mine = NewView();
    CountingPlanView& theirs = NewView();
    const RECT before{1440, 20, 2880, 130}, after{4320, 120, 5760, 180}, elsewhere{100, 210, 700, 290};
    auto* line = new PlacedLine(&mine, before);
    mine.AddToPicture(line);
    auto* otherLine = new PlacedLine(&theirs, elsewhere);
    theirs.AddToPicture(otherLine);
    TestActivityBehaviour myBehaviour(&mine, plan.Instance());
    TestActivityBehaviour theirBehaviour(&theirs, other.Instance());
    ValidateRect(mine, nullptr);
    ValidateRect(theirs, nullptr);

    Project<Time> project(&plan.plan, &plan.plan.projects);
    auto* command = new ProjectCompositeCommand<Time>(&project);
    command->Add(new MoveLine(line, after));
    ASSERT_EQ(command->Do(), 1);
    ExpectRect(command->GetArea(), Grown(before));
    RECT both{};
    const RECT grownBefore = Grown(before), grownAfter = Grown(after);
    UnionRect(&both, &grownBefore, &grownAfter);
    ExpectRect(UpdateArea(mine), DeviceArea(mine, both));
    EXPECT_FALSE(GetUpdateRect(theirs, nullptr, FALSE));
    delete command;
}
} // namespace
