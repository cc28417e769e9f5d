#include "../../commands/PlanDump.h"
#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "DialogScript.h"

#include "core/framework/CommandStack.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/DeleteAssignmentDialog.h"
#include "graphics/Decorator.h"
#include "graphics/menus/MenuDeleteProjectActivityAssignmentsCommand.h"
#include "graphics/menus/RemoveSingleAssignmentOfActivity.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;
using menu_answer::MenuAnswer;

constexpr LONG RowHeight = 120;

// An activity over days 1 and 2 of the first task, its bar on tall rows, staffed by both
// employees: the first works 8-10 and 12-14 on day 1, the second 9-11 on day 2. Each pairing is
// a duty of its own.
class ActivityAssignmentMenuTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        auto* project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        for (int day = 1; day < 3; ++day) {
            items.push_back(model.AddItem(0, Days(day, day + 1)));
            items.back()->SetProjectActivity(activity);
        }
        model.Staff(items[0], 0, 0, Range<Time>(Day(1, 8), Day(1, 10)));
        model.Staff(items[0], 0, 0, Range<Time>(Day(1, 12), Day(1, 14)));
        model.Staff(items[1], 0, 1, Range<Time>(Day(2, 9), Day(2, 11)));
        Show(false);
        pane->SetRowHeight(RowHeight);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())
            ->GetInner()
            ->AddChild(new PlanProjectGraphic(activity));
        pane->UpdateWindow();
    }
    void TearDown() override
    {
        if (script) {
            EXPECT_TRUE(script->Finished()) << "the delete assignment dialog came up";
        }
        script.reset();
        pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    void Choose(const QString& entry)
    {
        MenuAnswer answer(entry);
        const POINT point = At(0, 1, RowHeight * 60 / 100);
        Mouse(WM_RBUTTONDOWN, point);
        Mouse(WM_RBUTTONUP, point);
        RunPendingMessages();
        ASSERT_FALSE(answer.shown.empty());
    }
    Resource* Employee(int i) { return model.DutyRow(i)->GetItem(); }
    // The delete assignment dialog, when it comes up: the employees it lists are noted, the row
    // named is clicked (none for -1), then "Delete" or Cancel is pressed.
    void Answer(int row, bool remove)
    {
        script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
            {"Delete assignment",
             [this, row](HWND d) {
                 auto* dialog = dynamic_cast<DeleteAssignmentDialog*>(CWnd::FromHandlePermanent(d));
                 ASSERT_NE(dialog, nullptr);
                 listed.clear();
                 for (int i = 0; i < dialog->GetList().GetRowCount(); ++i)
                     listed.push_back(dialog->GetList().At(i));
                 if (row < 0) return;
                 RECT r{};
                 SendMessage(GetDlgItem(d, DeleteAssignmentDialog::ListId), LB_GETITEMRECT,
                             static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
                 DialogScript::ClickAt(GetDlgItem(d, DeleteAssignmentDialog::ListId),
                                       POINT{r.left + 10, (r.top + r.bottom) / 2});
             }},
            {"Delete assignment", [remove](HWND d) { DialogScript::Click(d, remove ? IDOK : IDCANCEL); }}});
    }
    std::size_t Steps() { return GetUndoRegistry().Lookup(model.Instance())->DoneCount(); }
    std::string Dump() { return plan_dump::Dump(model.plan); }
    // Per requirement of both sides, in row order: the number of pieces, and how many are paired.
    std::vector<std::pair<int, int>> Pieces()
    {
        std::vector<std::pair<int, int>> out;
        const auto add = [&out](auto& schema) {
            for (auto* row : schema)
                for (const auto& item : *row)
                    for (auto* requirement : item.second->GetRequirements()) {
                        int paired = 0;
                        for (const auto& piece : requirement->GetAssignments())
                            paired += piece.second->GetPartner() ? 1 : 0;
                        out.emplace_back(int(requirement->GetAssignments().Count()), paired);
                    }
        };
        add(model.plan.GetActivitySchema());
        add(model.plan.GetDutySchema());
        return out;
    }

    ProjectActivity<Time>* activity = nullptr;
    std::vector<PanePlan::Item*> items;
    std::unique_ptr<DialogScript> script;
    std::vector<Resource*> listed;
};

// "Remove all assignments" is one undo step that leaves every requirement of both sides as one
// open piece; Undo, Redo and Undo bring back the very same pieces with their links.
TEST_F(ActivityAssignmentMenuTest, RemoveAllLeavesOpenTimeOnBothSidesAndUndoRestoresTheSamePieces)
{
    const std::string before = Dump();
    ASSERT_EQ(Pieces(), (std::vector<std::pair<int, int>>{{5, 2}, {3, 1}, {1, 1}, {1, 1}, {1, 1}}));
    Choose("Remove all assignments");
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(Pieces(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}));
    const std::string after = Dump();
    Undo();
    EXPECT_EQ(Dump(), before);
    GetUndoRegistry().Redo(model.Instance());
    EXPECT_EQ(Dump(), after);
    Undo();
    EXPECT_EQ(Dump(), before);
}

// "Remove single assignment..." lists each assigned employee once and takes off only the one
// chosen; a cancelled dialog records nothing, whether an employee was selected or not.
TEST_F(ActivityAssignmentMenuTest, RemoveSingleTakesOnlyTheChosenEmployeesPiecesOff)
{
    const std::string before = Dump();
    struct Case {
        const char* name;
        int row;
    };
    for (const Case& c : {Case{"cancel", -1}, Case{"cancel after a choice", 1}}) {
        SCOPED_TRACE(c.name);
        Answer(c.row, false);
        Choose("Remove single assignment...");
        EXPECT_TRUE(script->Finished());
        EXPECT_EQ(listed, (std::vector<Resource*>{Employee(0), Employee(1)}));
        EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
        EXPECT_EQ(Dump(), before);
    }

    Answer(0, true);
    Choose("Remove single assignment...");
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(Pieces(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {1, 0}, {1, 0}, {1, 1}}));
    Undo();
    EXPECT_EQ(Dump(), before);
}

// An activity without plan items: "Remove all assignments" runs nothing, and the single removal
// shows an empty list that can only be cancelled.
TEST_F(ActivityAssignmentMenuTest, AnActivityWithoutItemsRunsNothing)
{
    ProjectActivity<Time> bare(activity->GetProject());
    MenuDeleteProjectActivityAssignmentsCommand<Time>(&bare, 6).Execute();
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));

    listed = {nullptr};
    // "Delete" is off: pressing it does nothing, only Cancel ends the dialog.
    script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
        {"Delete assignment",
         [this](HWND d) {
             auto* dialog = dynamic_cast<DeleteAssignmentDialog*>(CWnd::FromHandlePermanent(d));
             ASSERT_NE(dialog, nullptr);
             if (dialog->GetList().GetRowCount() == 0) listed.clear();
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
             DialogScript::Click(d, IDOK);
         }},
        {"Delete assignment", [](HWND d) { DialogScript::Click(d, IDCANCEL); }}});
    RemoveSingleAssignmentOfActivity(&bare);
    EXPECT_TRUE(listed.empty());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance())) << "Delete needs a listed employee";
}
} // namespace
