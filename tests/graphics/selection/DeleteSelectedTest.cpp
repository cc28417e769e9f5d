/*
 * Builds a small plan and its pictures, picks a bar, and checks which command deleting that bar
 * creates, what the command leaves in the model and that one undo restores it. The first two tests
 * call CreateDeleteSelectedCommand and DoCommand directly, so they set an undo depth before the
 * first command and clear the undo steps of each plan before it ends. The last test takes the same
 * path from outside, with mouse and key messages sent to a real view.
 */
#include "../PlanPaneFixture.h"

#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/DeleteRequirementExCommand.h"
#include "core/plan/Assignment.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/Decorator.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtRequirementGraphic.h"
#include "graphics/selection/DoDeleteSelected.h"
#include "graphics/selection/OnDeleteActionRegistry.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
using namespace plan_pane;

// The graphics of kind G under the graphic, in drawing order.
template <class G> void Collect(Graphic* graphic, std::vector<G*>& found)
{
    // A hidden bar (project mode) stands behind its decorator.
    if (auto* decorator = dynamic_cast<Decorator*>(graphic)) graphic = decorator->GetInner();
    // A match is added before its children are visited, so parents come before the bars inside
    // them. The search goes on below a match, and the cast also accepts classes derived from G.
    if (auto* match = dynamic_cast<G*>(graphic)) found.push_back(match);
    for (Graphic* child : graphic->GetChildren())
        Collect(child, found);
}
template <class G> std::vector<G*> All(Graphic* graphic)
{
    std::vector<G*> found;
    Collect(graphic, found);
    return found;
}

// Counts the assignment pieces that have a partner on the other side, over all requirements; an
// open piece has none. An item whose first requirement is staffed on one of its two days gives 1,
// however many open requirements it has.
int Assigned(PlanItem<Task, Resource, Time>* item)
{
    int n = 0;
    for (auto* requirement : item->GetRequirements())
        for (const auto& [from, piece] : requirement->GetAssignments())
            n += piece->GetPartner() != nullptr;
    return n;
}

// What deleting a bar of an item over days 1 and 2 builds, whose first requirement is staffed on
// day 1 and open on day 2: the small part goes alone where its owner keeps something, else the
// delete widens to the owner.
TEST(DeleteSelectedTest, EachBarDeletesItsObjectOrWidensToItsOwner)
{
    enum Target { Requirement, OpenPiece, AssignedPiece, DutyOpenPiece };
    // Deleting the open piece of the first of three requirements takes that whole requirement,
    // staffed day included, so 2 requirements and 0 assigned pieces are left. Deleting the
    // assigned piece alone keeps both requirements and only drops the count to 0. The duty case is
    // checked on its own row, and there assignedLeft says that the other duty's staffing is
    // untouched.
    const struct Case {
        const char* what;
        int competences;
        Target target;
        const std::type_info& built;
        int requirementsLeft; // -1: the item is gone
        int assignedLeft;
    } cases[] = {
        {"second of two requirements", 2, Requirement,
         typeid(DeleteRequirementExCommand<Task, Resource, Time>), 1, 1},
        {"only requirement", 1, Requirement, typeid(DeletePlanItemCommand<Task, Resource, Time>), -1, 0},
        {"open piece of one of three requirements", 3, OpenPiece,
         typeid(DeleteRequirementExCommand<Task, Resource, Time>), 2, 0},
        {"open piece of the only requirement", 1, OpenPiece,
         typeid(DeletePlanItemCommand<Task, Resource, Time>), -1, 0},
        {"assigned piece", 2, AssignedPiece, typeid(DeleteAssignmentExCommand<Task, Resource, Time>), 2, 0},
        {"open piece of a duty", 1, DutyOpenPiece, typeid(DeletePlanItemCommand<Resource, Task, Time>), 1, 1},
    };
    SetUndoDepth(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanePlan model(c.competences);
        // The end of a range is not part of it: this one covers March 5 and 6, and the staffing
        // below, which ends on March 6, covers March 5 only.
        const Range<Time> days(Date(2024, 3, 5), Date(2024, 3, 7));
        auto* item = model.AddItem(0, days);
        // Taken before the delete, to be compared with the count after undo.
        const int requirements = static_cast<int>(item->GetRequirements().Count());
        model.Staff(item, 0, 0, Range<Time>(days.From(), Date(2024, 3, 6)));
        // Lies on another row and another day than the staffed duty, so nothing fills it and its
        // only piece is open.
        auto* openDuty = model.AddDuty(1, Range<Time>(Date(2024, 3, 8), Date(2024, 3, 9)));
        PlanItemRep tasks(nullptr);
        PlanItemRep duties(nullptr);
        tasks.GetCollapsedHandler().SetCollapsed(false);
        BuildPlanActivityPicture(nullptr, &tasks, &model.plan, model.TaskRow(0)->GetItem());
        BuildPlanVagtPicture(nullptr, &duties, &model.plan, model.DutyRow(1)->GetItem());

        Graphic* target = nullptr;
        // With two requirements the last bar is the unstaffed second one; with one it is the only
        // one. The piece cases look in the first requirement, which has one assigned and one open
        // piece, so the IsAssigned test leaves a single match.
        if (c.target == Requirement)
            target = All<PlanActivityRequirementGraphic>(tasks.GetPicture()).back();
        else if (c.target == DutyOpenPiece)
            target = All<PlanVagtAssignmentGraphic>(duties.GetPicture()).front();
        else
            for (auto* piece : All<PlanActivityAssignmentGraphic>(tasks.GetPicture()))
                if (piece->GetAssignment()->GetRequirement() == item->GetRequirements().Front() &&
                    piece->IsAssigned() == (c.target == AssignedPiece))
                    target = piece;
        ASSERT_NE(target, nullptr);

        Command* command = CreateDeleteSelectedCommand(target);
        ASSERT_NE(command, nullptr);
        // Dereferencing makes typeid give the class of the object itself, so a command derived
        // from the expected one would not pass. The check comes before DoCommand is handed the
        // pointer.
        EXPECT_EQ(typeid(*command), c.built);
        DoCommand(command);
        if (c.target == DutyOpenPiece) {
            EXPECT_EQ(model.DutyRow(1)->Count(), 0u);
        } else if (c.requirementsLeft < 0) {
            // The item is off the row now, so only the row is asked; item is read again after undo
            // has put it back.
            EXPECT_EQ(model.TaskRow(0)->Count(), 0u);
        } else {
            EXPECT_EQ(static_cast<int>(item->GetRequirements().Count()), c.requirementsLeft);
            EXPECT_EQ(Assigned(item), c.assignedLeft);
        }
        // The employee's duty keeps its day, open wherever the item's side went.
        const auto& dutyPieces =
            model.DutyRow(0)->begin()->second->GetRequirements().Front()->GetAssignments();
        // The link has two ends: the duty's piece must lose its partner exactly when the item's
        // assigned piece is gone, and keep it otherwise.
        EXPECT_EQ(dutyPieces.begin()->second->GetPartner() != nullptr, c.assignedLeft == 1);

        GetUndoRegistry().Undo(model.Instance());
        ASSERT_EQ(model.TaskRow(0)->Count(), 1u);
        // Undo must bring back the same object, not an equal copy, so the pointer taken before the
        // delete has to match.
        EXPECT_EQ(model.TaskRow(0)->begin()->second.get(), item);
        EXPECT_EQ(static_cast<int>(item->GetRequirements().Count()), requirements);
        EXPECT_EQ(Assigned(item), 1);
        ASSERT_EQ(model.DutyRow(1)->Count(), 1u);
        EXPECT_EQ(model.DutyRow(1)->begin()->second.get(), openDuty);
        tasks.SetPicture(nullptr);
        duties.SetPicture(nullptr);
        // The plan ends with this pass of the loop, so its undo steps go first.
        GetUndoRegistry().Clear(model.Instance());
    }
    SetUndoDepth(0);
}

// Deleting the bar of a project activity's only item takes the activity with it, as one step that
// undo gives back whole: an activity without items lies on no row, and a save refuses the plan. Of
// two items, the bar's goes alone.
TEST(DeleteSelectedTest, TheOnlyItemOfAProjectActivityTakesTheActivityAlong)
{
    SetUndoDepth(10);
    for (std::size_t items : {1u, 2u}) {
        SCOPED_TRACE(std::to_string(items) + " items");
        PanePlan model(1);
        auto* project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        // Item i covers March 5 + i alone, so two items lie side by side on March 5 and 6 and give
        // two separate bars.
        for (std::size_t i = 0; i < items; ++i)
            model
                .AddItem(0, Range<Time>(Date(2024, 3, 5 + static_cast<int>(i)),
                                        Date(2024, 3, 6 + static_cast<int>(i))))
                ->SetProjectActivity(activity);
        PlanItemRep tasks(nullptr);
        tasks.GetCollapsedHandler().SetCollapsed(false);
        BuildPlanActivityPicture(nullptr, &tasks, &model.plan, model.TaskRow(0)->GetItem());
        auto bars = All<PlanActivityGraphic>(tasks.GetPicture());
        ASSERT_EQ(bars.size(), items);

        Command* command = CreateDeleteSelectedCommand(bars.front());
        ASSERT_NE(command, nullptr);
        if (items == 1)
            EXPECT_EQ(typeid(*command), typeid(DeleteProjectActivityCommand<Time>));
        else
            EXPECT_EQ(typeid(*command), typeid(DeletePlanItemCommand<Task, Resource, Time>));
        // The picture goes before the command changes the model, so the pointers in bars are not
        // to be used from here on.
        tasks.SetPicture(nullptr);
        DoCommand(command);
        EXPECT_EQ(model.TaskRow(0)->Count(), items - 1);
        EXPECT_EQ(project->GetActivities().Count(), items == 1 ? 0u : 1u);
        // An activity that is left must still lie on a row. With one item the list is empty and
        // the loop checks nothing.
        for (ProjectActivity<Time>* left : project->GetActivities())
            EXPECT_NE(left->GetRow(), nullptr);

        // A single Undo has to restore both the item and the activity; had the delete been
        // recorded as two steps, one of them would still be missing below.
        GetUndoRegistry().Undo(model.Instance());
        ASSERT_EQ(project->GetActivities().Count(), 1u);
        EXPECT_EQ(project->GetActivities().Front()->PlanItemsRef().size(), items);
        EXPECT_EQ(model.TaskRow(0)->Count(), items);
        GetUndoRegistry().Clear(model.Instance());
    }
    SetUndoDepth(0);
}

using DeleteKeyTest = PlanPaneTest;

// A click on the open piece of a one-requirement item in a real view selects its requirement bar;
// the Delete key, queued to the view, deletes the item and ends the selection; Undo brings back
// the same item.
TEST_F(DeleteKeyTest, TheDeleteKeyDeletesTheSelectedBarsObjectUndoably)
{
    // The item spans days 1 and 2 and is staffed on day 1 only, so the click on day 2 meets the
    // open piece.
    auto* item = model.AddItem(0, Days(1, 3));
    model.Staff(item, 0, 0, Days(1, 2));
    Show(false);
    Mouse(WM_LBUTTONDOWN, At(0, 2));
    Mouse(WM_LBUTTONUP, At(0, 2));
    RunPendingMessages();
    auto* bar =
        dynamic_cast<PlanActivityRequirementGraphic*>(SelectionHandler::Instance().GetSelectedGraphic());
    // The cast gives null both when nothing is selected and when another kind of bar is, such as
    // the piece that was clicked.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRequirement(), item->GetRequirements().Front());

    SimulateKey(pane->m_hWnd, VK_DELETE, true);
    SimulateKey(pane->m_hWnd, VK_DELETE, false);
    RunPendingMessages();
    EXPECT_EQ(model.TaskRow(0)->Count(), 0u);
    // Both the selection and the pending delete action must let go of the bar, or a second Delete
    // would act on an item that has left the plan.
    EXPECT_EQ(SelectionHandler::Instance().GetSelectedGraphic(), nullptr);
    EXPECT_EQ(OnDeleteActionRegistry::Instance().GetCurrent(), nullptr);

    Rebuild();
    Undo();
    ASSERT_EQ(model.TaskRow(0)->Count(), 1u);
    EXPECT_EQ(model.TaskRow(0)->begin()->second.get(), item);
    EXPECT_EQ(Assigned(item), 1);
}
} // namespace
