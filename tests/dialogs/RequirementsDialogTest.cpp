#include "DialogScript.h"
#include "MarkDirty.h"
#include "OpenPlanFixture.h"
#include "RequirementRowSteps.h"

#include "../core/ModelFixture.h"

#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/StructureRemoveTaskCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Qualification.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Requirement.h"
#include "core/plan/Structure.h"
#include "db/plan/PlanRegister.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using D = ProjectActivetyRequirementsDialog;
const std::string caption = "P1 Bridge - Piles competence requirements";

class RequirementsDialogTest : public open_plan::OpenPlanTest
{
protected:
    void SetUp() override
    {
        OpenPlanTest::SetUp();
        SetUndoDepth(20);
    }
    D* Open()
    {
        OpenRequirementsDialog(piles, nullptr);
        RunPendingMessages();
        return D::FindOpen(piles);
    }
    // A person's click on the top row.
    static void ClickFirstRow(D* dialog)
    {
        DialogScript::ClickAt(dialog->GetList().GetSafeHwnd(), POINT{5, 3});
        RunPendingMessages();
    }
    static bool Enabled(D* dialog, int id) { return IsWindowEnabled(dialog->GetDlgItem(id)) != FALSE; }
    static void Click(D* dialog, int id)
    {
        DialogScript::Click(dialog->GetSafeHwnd(), id);
        RunPendingMessages();
    }
    // The plan items' requirements (the team needs none of its own), item by item.
    std::vector<std::vector<std::string>> ItemRequirements() const
    {
        std::vector<std::vector<std::string>> items;
        for (const auto& [start, item] : piles->PlanItemsRef()) {
            items.emplace_back();
            for (auto* requirement : item->GetRequirements()) {
                if (!requirement->GetEntry()) continue; // the item's own, of no competence requirement
                const bool open = requirement->GetAssignments().Count() == 1 &&
                                  requirement->GetPeriod() == item->GetPeriod() &&
                                  !requirement->GetAssignments().begin()->second->GetPartner();
                items.back().push_back(
                    std::string(requirement->GetEntry()->GetAccepted().front()->GetText()) +
                    (open ? " open" : " staffed"));
            }
        }
        return items;
    }
    std::vector<std::string> ActivityRequirements() const
    {
        std::vector<std::string> texts;
        for (const auto& requirement : piles->RequirementsRef())
            texts.push_back(std::string(requirement->GetText()) + " " +
                            requirement->GetAccepted().front()->GetText());
        return texts;
    }
    int HistoryDepth()
    {
        CommandStack* stack = GetUndoRegistry().Lookup(plan);
        return stack ? static_cast<int>(stack->DoneCount()) : 0;
    }

    Qualification welder{7, 1, "Welder", "WE"};
    Qualification diver{8, 2, "Diver", "DI"};
};

// A competence dropped on the list and OK: one open requirement on each of the activity's bars and
// the activity's own "Standard" requirement, as one undo step.
TEST_F(RequirementsDialogTest, ADroppedCompetenceBecomesOneUndoableRequirementOnEveryBar)
{
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogScript::Text(dialog->GetSafeHwnd()), caption);
    EXPECT_EQ(dialog->GetList().GetRowCount(), 0);
    EXPECT_FALSE(Enabled(dialog, D::RemoveId));
    EXPECT_FALSE(Enabled(dialog, IDOK)) << "nothing to apply yet";

    dialog->GetList().DropCompetence(&welder, 500);
    RunPendingMessages();
    EXPECT_EQ(dialog->GetList().GetRowCount(), 1);
    EXPECT_EQ(dialog->GetList().GetSelected()->GetDisplayText(), std::string("Welder"));
    EXPECT_TRUE(Enabled(dialog, D::RemoveId));
    EXPECT_TRUE(Enabled(dialog, IDOK));
    EXPECT_TRUE(ItemRequirements()[0].empty()) << "nothing changes before OK";

    const int depth = HistoryDepth();
    const int uses = welder.GetUseCount();
    Click(dialog, IDOK);
    EXPECT_EQ(D::FindOpen(piles), nullptr) << "OK closes the dialog";
    EXPECT_EQ(ActivityRequirements(), std::vector<std::string>{"Standard Welder"});
    const std::vector<std::string> welderOpen{"Welder open"};
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3, welderOpen)));
    EXPECT_EQ(welder.GetUseCount(), uses + 1);
    EXPECT_EQ(HistoryDepth(), depth + 1);
    EXPECT_TRUE(piles->IsDirty());

    GetUndoRegistry().Undo(plan);
    EXPECT_TRUE(ActivityRequirements().empty());
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3)));
    EXPECT_EQ(welder.GetUseCount(), uses);
    GetUndoRegistry().Redo(plan);
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3, welderOpen)));
}

// Drops land before the row under the drop point, below the last row at the end; removing rows
// and OK deletes the removed existing requirement from every bar, and Undo puts it back last.
TEST_F(RequirementsDialogTest, RowsAreInsertedAtTheDropPointAndRemovedOnes)
{
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->GetList().DropCompetence(&welder, 500);
    dialog->GetList().DropCompetence(&diver, 1);
    dialog->GetList().DropCompetence(&welder, 500);
    std::vector<std::string> rows;
    for (int row = 0; row < dialog->GetList().GetRowCount(); ++row)
        rows.push_back(dialog->GetList().At(row)->GetDisplayText());
    EXPECT_EQ(rows, (std::vector<std::string>{"Diver", "Welder", "Welder"}));
    ClickFirstRow(dialog);
    Click(dialog, D::RemoveId);
    Click(dialog, IDOK);
    EXPECT_EQ(ActivityRequirements(), (std::vector<std::string>{"Standard Welder", "Standard Welder"}))
        << "handles in drop order, the removed new one left out";

    dialog = Open();
    ASSERT_EQ(dialog->GetList().GetRowCount(), 2);
    ClickFirstRow(dialog);
    Click(dialog, D::RemoveId);
    Click(dialog, IDOK);
    EXPECT_EQ(ActivityRequirements(), std::vector<std::string>{"Standard Welder"});
    EXPECT_EQ(piles->RemovedRequirementsRef().size(), 1u);
    const std::vector<std::string> one{"Welder open"};
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3, one)));
    ResourceRequirement* removed = piles->RemovedRequirementsRef().front().get();

    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(piles->RequirementsRef().back().get(), removed) << "back at the end of the list";
    EXPECT_TRUE(piles->RemovedRequirementsRef().empty());
    const std::vector<std::string> two{"Welder open", "Welder open"};
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3, two)));
}

// Cancel applies nothing; an activity has one dialog, which closes when the plan closes or the
// activity or its project leaves it.
TEST_F(RequirementsDialogTest, OneDialogPerActivityClosedWithItsPlanOrActivity)
{
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->GetList().DropCompetence(&welder, 500);
    const int depth = HistoryDepth();
    Click(dialog, IDCANCEL);
    EXPECT_EQ(D::FindOpen(piles), nullptr);
    EXPECT_TRUE(ActivityRequirements().empty());
    EXPECT_EQ(HistoryDepth(), depth);

    dialog = Open();
    EXPECT_EQ(Open(), dialog) << "the open one is brought forward";
    int shown = 0;
    for (HWND window : WindowTable::Instance().All())
        if (IsWindowVisible(window) && DialogScript::Text(window) == caption) ++shown;
    EXPECT_EQ(shown, 1);

    PublishEvent(new PlanRemoveProjectActivityEvent(nullptr, deck));
    EXPECT_EQ(D::FindOpen(piles), dialog) << "another activity's removal leaves it";
    PublishEvent(new PlanRemoveProjectActivityEvent(nullptr, piles));
    RunPendingMessages();
    EXPECT_EQ(D::FindOpen(piles), nullptr);

    Open();
    PublishEvent(new DeleteProjectEvent(nullptr));
    EXPECT_NE(D::FindOpen(piles), nullptr) << "another project's deletion leaves it";
    PublishEvent(new DeleteProjectEvent(piles->GetProject()));
    RunPendingMessages();
    EXPECT_EQ(D::FindOpen(piles), nullptr);

    Open();
    PublishEvent(new ClosePlanEvent);
    RunPendingMessages();
    EXPECT_EQ(D::FindOpen(piles), nullptr);
}

// Taking the task out of the tree deletes its activities without a word (the views rebuild
// themselves): an open dialog on one of them closes all the same, and so it does when Redo takes
// the activity out again after Undo brought it back.
TEST_F(RequirementsDialogTest, TheDialogClosesWhenItsActivityLeavesThePlanQuietly)
{
    InstallSchemaCommands();
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->GetList().DropCompetence(&welder, 500);
    const int depth = HistoryDepth();
    Task* task = activityRow->GetItem();
    DoCommand(new StructureRemoveTaskCommand(&plan->GetActivitySchema().GetStructure(), task));
    RunPendingMessages();
    ASSERT_FALSE(piles->GetProject()->GetActivities().Contains(piles)) << "the tree's sync took it out";
    EXPECT_EQ(D::FindOpen(piles), nullptr);
    EXPECT_EQ(HistoryDepth(), depth + 1) << "nothing applied on the way out";

    GetUndoRegistry().Undo(plan);
    ASSERT_TRUE(piles->GetProject()->GetActivities().Contains(piles));
    EXPECT_TRUE(ActivityRequirements().empty());
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    GetUndoRegistry().Redo(plan);
    RunPendingMessages();
    EXPECT_EQ(D::FindOpen(piles), nullptr);

    // A command that leaves the activity in the plan leaves its dialog open.
    GetUndoRegistry().Undo(plan);
    Open();
    OpenRequirementsDialog(deck, nullptr);
    RunPendingMessages();
    D* other = D::FindOpen(deck);
    ASSERT_NE(other, nullptr);
    other->GetList().DropCompetence(&diver, 500);
    Click(other, IDOK);
    EXPECT_EQ(deck->RequirementsRef().size(), 1u);
    EXPECT_NE(D::FindOpen(piles), nullptr);
    PublishEvent(new ClosePlanEvent);
    RunPendingMessages();
}
} // namespace

namespace
{
LRESULT CALLBACK_PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// A drag of the given kind from a window beside the dialog, released over the list's top.
int DragOntoTheList(D* dialog, int kind, void* payload)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = CALLBACK_PlainWindow;
    wc.lpszClassName = "REQUIREMENTDRAGSOURCE";
    RegisterClass(&wc);
    CWnd source;
    source.Attach(CreateWindowEx(0, "REQUIREMENTDRAGSOURCE", "", WS_VISIBLE | WS_POPUP, 600, 400, 50, 50,
                                 nullptr, nullptr, nullptr, nullptr));
    RunPendingMessages();
    SimulateMouse(source, WM_LBUTTONDOWN, POINT{10, 10});
    RunPendingMessages();
    POINT point{20, 5};
    ClientToScreen(dialog->GetList().GetSafeHwnd(), &point);
    ScreenToClient(source, &point);
    SimulateMouse(source, WM_MOUSEMOVE, point);
    SimulateMouse(source, WM_LBUTTONUP, point);
    DragSession session(kind, payload, &source);
    const int result = session.RunDragLoop();
    source.DestroyWindow();
    RunPendingMessages();
    return result;
}

// A competence dragged through the drag loop onto the list and OK: one open requirement on each
// bar, taken back by one Undo; a drag of another kind is refused and adds nothing.
TEST_F(RequirementsDialogTest, ACompetenceDraggedOntoTheListThroughTheDragLoop)
{
    OpenRequirementsDialog(piles, std::make_unique<ProjectActivityCompetenceListBoxDropTarget>());
    RunPendingMessages();
    D* dialog = D::FindOpen(piles);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(DragOntoTheList(dialog, 5, &welder), 0);
    EXPECT_EQ(dialog->GetList().GetRowCount(), 0);
    EXPECT_FALSE(Enabled(dialog, IDOK));

    EXPECT_EQ(DragOntoTheList(dialog, ProjectActivityCompetenceListBoxDropTarget::CompetenceKind, &welder),
              1);
    ASSERT_EQ(dialog->GetList().GetRowCount(), 1);
    EXPECT_TRUE(Enabled(dialog, IDOK));
    const int depth = HistoryDepth();
    Click(dialog, IDOK);
    const std::vector<std::string> welderOpen{"Welder open"};
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3, welderOpen)));
    EXPECT_EQ(HistoryDepth(), depth + 1);
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(ItemRequirements(), (std::vector<std::vector<std::string>>(3)));
    EXPECT_TRUE(ActivityRequirements().empty());
}
} // namespace

namespace
{
// A stored plan of March 2024 with one work team of one competence requirement and a project drawn
// over Tuesday to Thursday: three bars, each demanding only the activity's copy of the team's
// requirement, as drawing makes them.
class RequirementsDialogStorageTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(20);
        team = model_fixture::WorkTeam(TeamRequirements(), 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        ActualPlan* plan = GetActualPlan();
        auto& tasks = plan->GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, row->period));
        plan->GetActivitySchema().CreateRows();
        auto* project = new Project<Time>(plan, &plan->GetProjectList());
        project->ShortTitleRef() = SimpleString("P1");
        plan->GetProjectList().Append(project);
        DoCommand(new AddProjectActivityCommand<Time>(
            plan->GetActivitySchema().Front(), project,
            Range<Day<Time>>(Day<Time>(Date(2024, 3, 5)), Day<Time>(Date(2024, 3, 8))), 0));
        MarkEverything(*plan);
        MarkChain(*project);
        ASSERT_TRUE(SaveOpenPlan());
        ASSERT_NO_FATAL_FAILURE(Reopen());
    }
    void Reopen()
    {
        ClosePlan();
        OpenPlan(*row);
        ASSERT_NE(GetActualPlan(), nullptr);
        ASSERT_EQ(GetActualPlan()->GetProjectList().Count(), 1u);
        ASSERT_EQ(GetActualPlan()->GetProjectList().Front()->GetActivities().Count(), 1u);
        activity = GetActualPlan()->GetProjectList().Front()->GetActivities().Front();
    }
    // Each bar of the activity by day, with its requirements: the competence they demand ("none"
    // for a requirement of no competence requirement) and whether they are open over the bar.
    std::vector<std::string> Bars() const
    {
        std::vector<std::string> bars;
        for (const auto& [start, item] : activity->PlanItemsRef()) {
            std::string text = std::to_string(start.Day()) + ":";
            for (auto* requirement : item->GetRequirements()) {
                const bool open = requirement->GetAssignments().Count() == 1 &&
                                  requirement->GetPeriod() == item->GetPeriod() &&
                                  !requirement->GetAssignments().begin()->second->GetPartner();
                text += std::string(" ") +
                        (requirement->GetEntry() ? requirement->GetEntry()->GetText() : "none") +
                        (open ? " open" : " staffed");
            }
            bars.push_back(text);
        }
        return bars;
    }

    virtual int TeamRequirements() const { return 1; }

    TaskType* team = nullptr;
    std::unique_ptr<PlanID> row;
    ProjectActivity<Time>* activity = nullptr;
};

// The same with a team of two competence requirements, so that each bar demands two.
class RequirementsDialogTwoRequirementsTest : public RequirementsDialogStorageTest
{
protected:
    int TeamRequirements() const override { return 2; }
};

// Removing the activity's only competence requirement leaves every bar one open requirement of no
// competence requirement in place of the removed one, so that the bar keeps its period and is
// stored and read again; Undo gives the bars the removed requirement back.
TEST_F(RequirementsDialogStorageTest, RemovingTheLastRequirementKeepsEveryBarThroughSaveAndReopen)
{
    const std::vector<std::string> demanding{"5: Competence open", "6: Competence open",
                                             "7: Competence open"};
    ASSERT_EQ(Bars(), demanding);
    OpenRequirementsDialog(activity, nullptr);
    RunPendingMessages();
    D* dialog = D::FindOpen(activity);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetList().GetRowCount(), 1);
    requirement_steps::RemoveTopRowAndApply(dialog);
    ASSERT_EQ(D::FindOpen(activity), nullptr);

    EXPECT_TRUE(activity->RequirementsRef().empty());
    const std::vector<std::string> plain{"5: none open", "6: none open", "7: none open"};
    EXPECT_EQ(Bars(), plain);
    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(Bars(), demanding);
    EXPECT_EQ(activity->RequirementsRef().size(), 1u);
    GetUndoRegistry().Redo(GetActualPlan());
    EXPECT_EQ(Bars(), plain);

    ASSERT_TRUE(SaveOpenPlan());
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Bars(), plain) << "every bar is stored and read again";
    EXPECT_TRUE(activity->RequirementsRef().empty());
}

// Both requirements removed in one visit of the dialog: the second removal finds each bar with the
// one requirement the first left it, and gives it an open one of no competence requirement, so
// that the bars are stored and read again.
TEST_F(RequirementsDialogTwoRequirementsTest, RemovingBothRequirementsAtOnceKeepsEveryBarThroughSaveAndReopen)
{
    ASSERT_EQ(activity->RequirementsRef().size(), 2u);
    OpenRequirementsDialog(activity, nullptr);
    RunPendingMessages();
    D* dialog = D::FindOpen(activity);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetList().GetRowCount(), 2);
    requirement_steps::RemoveTopRowAndApply(dialog, 2);
    ASSERT_EQ(D::FindOpen(activity), nullptr);

    EXPECT_TRUE(activity->RequirementsRef().empty());
    const std::vector<std::string> plain{"5: none open", "6: none open", "7: none open"};
    EXPECT_EQ(Bars(), plain);
    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(activity->RequirementsRef().size(), 2u);
    GetUndoRegistry().Redo(GetActualPlan());
    EXPECT_EQ(Bars(), plain);

    ASSERT_TRUE(SaveOpenPlan());
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(Bars(), plain) << "every bar is stored and read again";
}
} // namespace
