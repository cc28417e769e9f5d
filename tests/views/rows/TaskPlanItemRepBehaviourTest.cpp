/*
 * Exercises the behaviours of task rows, drag rows and add rows: header drawing, row order, moves,
 * removal, menus and redraw events. A behaviour builds a command or returns null, the tests run
 * the command, and the result is read from the task tree, often again after an undo. In the
 * fixture's tree first and second lie under root, while other stands at the top. Published events
 * are caught by Seen, whose onEvent turns each one into a list of numbers that can be compared.
 */
#include "../../controls/Canvas.h"
#include "../MenuTexts.h"
#include "../TaskRowsFixture.h"

#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "catalogues/workteams/TaskSelectedEvent.h"
#include "core/events/EventBus.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/planview/PlanPertModeEvent.h"
#include "views/planview/ProjectModeEvent.h"
#include "views/planview/RedrawHeaderEvent.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/AddTaskBehaviour.h"
#include "views/rows/DragTaskBehaviour.h"

#include <QImage>

#include <gtest/gtest.h>

namespace
{
using Keys = std::vector<std::vector<long>>;

class TaskPlanItemRepBehaviourTest : public TaskRowsFixture
{
protected:
    PlanItemRepBehaviour& Of(PlanItemRep* rep) { return *rep->GetBehaviour(); }
    // Runs the command as the view does.
    static bool Run(Command* command)
    {
        // A null command gives false, so ASSERT_TRUE around Run stops a test at the point where no
        // command was built.
        if (!command) return false;
        DoCommand(command);
        return true;
    }
};

// An add row of the plan as the activity plan view makes it.
class PlanAddRow : public AddTaskBehaviour
{
public:
    using AddTaskBehaviour::AddTaskBehaviour;
    void Accept(PlanItemRepBehaviourVisitor&) override {}
};

TEST_F(TaskPlanItemRepBehaviourTest, ASelectedHeaderShowsItsTitleOnePixelFurtherRightAndDown)
{
    Canvas normal(120, 30);
    Canvas selected(120, 30);
    // Both canvases get the same background colour, so the selected state is the only difference
    // between the two drawings.
    for (Canvas* canvas : {&normal, &selected})
        SetBkColor(canvas->dc(), RGB(255, 255, 255));
    DRAWITEMSTRUCT item = normal.Item();
    Of(firstRep).DrawHeader(item);
    item = selected.Item();
    item.itemState = ODS_SELECTED;
    Of(firstRep).DrawHeader(item);
    // Without ink in the normal drawing, the shifted comparison could pass on two blank images.
    ASSERT_FALSE(normal.InkColumns(0, 30).empty());
    EXPECT_NE(normal.Image(), selected.Image());
    // The shift pushes one column and one row out of the 120 by 30 canvas, so 119 by 29 pixels are
    // compared: pixel (0, 0) of the normal image against (1, 1) of the selected one.
    EXPECT_EQ(normal.Image().copy(0, 0, 119, 29), selected.Image().copy(1, 1, 119, 29));
}

TEST_F(TaskPlanItemRepBehaviourTest, HeadersShowTheWorkTeamsTitleCutToTheCell)
{
    auto* dragRep = new PlanItemRep(&view);
    dragRep->SetBehaviour(new DragTaskBehaviour(&view, dragRep, otherTeam.get()));
    auto* addRep = new PlanItemRep(&view);
    addRep->SetBehaviour(new PlanAddRow(&view, addRep, rootTeam.get(), &Tasks()));
    struct Case {
        PlanItemRep* rep;
        UINT state;
        const char* title;
        // Left and top offset of the title in pixels. A task row uses 2, or 3 when selected; the
        // drag row stays at 0 in both states.
        LONG at;
    };
    const Case cases[] = {
        {firstRep, 0, "Carpenters", 2}, {firstRep, ODS_SELECTED, "Carpenters", 3},
        {dragRep, 0, "Painters", 0},    {dragRep, ODS_SELECTED, "Painters", 0},
        {addRep, 0, "Builders", 0},
    };
    // DT_END_ELLIPSIS shortens a title that does not fit its rectangle, and DT_NOPREFIX keeps an
    // ampersand as plain text.
    constexpr UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    for (int width : {120, 30})
        for (const Case& c : cases) {
            Canvas cell(width, 30);
            SetBkColor(cell.dc(), RGB(255, 255, 255));
            DRAWITEMSTRUCT item = cell.Item();
            item.itemState = c.state;
            Of(c.rep).DrawHeader(item);
            Canvas expected(width, 30, RGB(255, 255, 255));
            // The offset moves the start of the rectangle but not its end, so a title at 2 in a 30
            // pixel cell has 28 pixels before it is cut.
            expected.Text(c.title, RECT{c.at, c.at, width, 30}, format);
            EXPECT_EQ(cell.Image(), expected.Image()) << c.title << " " << c.state << " " << width;
        }
}

TEST_F(TaskPlanItemRepBehaviourTest, GroupRowsStayOutOfTheRowSequence)
{
    // The group row has neither a picture nor a place in the sequence, so the three leaf rows are
    // numbered 0, 1 and 2 without a gap.
    EXPECT_EQ(Of(rootRep).IsOutsideSequence(), 1);
    EXPECT_EQ(rootRep->GetPicture(), nullptr);
    const PlanItemRep* rows[] = {firstRep, secondRep, otherRep};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Of(const_cast<PlanItemRep*>(rows[i])).IsOutsideSequence(), 0);
        EXPECT_EQ(view.GetRowSequence(rows[i]->GetRow()), i);
        EXPECT_NE(rows[i]->GetPicture(), nullptr);
    }
}

TEST_F(TaskPlanItemRepBehaviourTest, ATaskCannotGoUnderItselfOrItsDescendants)
{
    struct Case {
        PlanItemRep* moved;
        PlanItemRep* parent;
        int refused;
    };
    // root is refused under itself and its children but may go under other, which is a separate
    // tree. first may go under its sibling second, since second is not below it.
    const Case cases[] = {
        {rootRep, rootRep, 1},    {rootRep, firstRep, 1}, {rootRep, secondRep, 1}, {rootRep, otherRep, 0},
        {firstRep, secondRep, 0}, {otherRep, rootRep, 0}, {firstRep, otherRep, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Of(c.moved).RefusesParent(c.parent), c.refused)
            << c.moved->GetRow() << " under " << c.parent->GetRow();
}

TEST_F(TaskPlanItemRepBehaviourTest, AMoveUnderAnotherTaskIsOneUndoableCommand)
{
    ASSERT_TRUE(Run(Of(otherRep).CreateMoveUnderCommand(firstRep)));
    EXPECT_EQ(other->GetParent(), first);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(other->GetParent(), nullptr);
    // Nothing is left to undo after one step, so the whole move was recorded as a single entry.
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(other->GetParent(), first);
}

TEST_F(TaskPlanItemRepBehaviourTest, MovesAfterARowTakeThatRowsParentAndMovesToTheTopHaveNone)
{
    ASSERT_TRUE(Run(Of(otherRep).CreateMoveAfterCommand(secondRep)));
    EXPECT_EQ(other->GetParent(), root);
    ASSERT_TRUE(Run(Of(otherRep).CreateMoveToTopCommand()));
    EXPECT_EQ(other->GetParent(), nullptr);
    // other is back at the top by now, so placing first after it takes first out of root.
    ASSERT_TRUE(Run(Of(firstRep).CreateMoveAfterCommand(otherRep)));
    EXPECT_EQ(first->GetParent(), nullptr);
}

TEST_F(TaskPlanItemRepBehaviourTest, RowsOfOtherKindsBuildNoCommand)
{
    auto* dragRep = new PlanItemRep(&view);
    dragRep->SetBehaviour(new DragTaskBehaviour(&view, dragRep, team.get()));
    EXPECT_EQ(Of(firstRep).CreateMoveUnderCommand(dragRep), nullptr);
    EXPECT_EQ(Of(firstRep).CreateMoveAfterCommand(dragRep), nullptr);
    // A 0 here does not promise that a move is possible: for the same drag row both create calls
    // return null.
    EXPECT_EQ(Of(firstRep).RefusesParent(dragRep), 0);
}

TEST_F(TaskPlanItemRepBehaviourTest, RemovingARowRemovesItsTaskUndoably)
{
    ASSERT_TRUE(Run(Of(otherRep).CreateRemoveCommand()));
    EXPECT_FALSE(Tasks().Contains(other));
    GetUndoRegistry().Undo(&plan);
    EXPECT_TRUE(Tasks().Contains(other));
}

TEST_F(TaskPlanItemRepBehaviourTest, AnAddRowPlacesItsNewTaskAtTheTopUnderOrBesideARow)
{
    struct Case {
        const char* where;
        std::function<Command*(PlanItemRepBehaviour&)> build;
        Task* parent;
    };
    const Case cases[] = {
        {"top", [](PlanItemRepBehaviour& b) { return b.CreateMoveToTopCommand(); }, nullptr},
        {"under", [this](PlanItemRepBehaviour& b) { return b.CreateMoveUnderCommand(otherRep); }, other},
        {"after", [this](PlanItemRepBehaviour& b) { return b.CreateMoveAfterCommand(firstRep); }, root},
        {"after a top row", [this](PlanItemRepBehaviour& b) { return b.CreateMoveAfterCommand(otherRep); },
         nullptr},
    };
    // Each pass needs a new add row, because a successful placement takes the task out of it. The
    // undo at the end gives the next case the tree as it was.
    for (const Case& c : cases) {
        auto* rep = new PlanItemRep(&view);
        auto* add = new PlanAddRow(&view, rep, otherTeam.get(), &Tasks());
        rep->SetBehaviour(add);
        // Fetched before the command runs, since GetTask returns null afterwards and the parent
        // could no longer be checked.
        Task* task = add->GetTask();
        EXPECT_EQ(task->GetTaskType(), otherTeam.get());
        EXPECT_EQ(task->GetPeriod().From(), window.From());
        ASSERT_TRUE(Run(c.build(*add))) << c.where;
        EXPECT_EQ(add->GetTask(), nullptr);
        EXPECT_EQ(task->GetParent(), c.parent) << c.where;
        GetUndoRegistry().Undo(&plan);
    }
}

TEST_F(TaskPlanItemRepBehaviourTest, AnAddRowThatPlacesNothingKeepsItsTask)
{
    auto* dragRep = new PlanItemRep(&view);
    dragRep->SetBehaviour(new DragTaskBehaviour(&view, dragRep, team.get()));
    auto* rep = new PlanItemRep(&view);
    auto* add = new PlanAddRow(&view, rep, otherTeam.get(), &Tasks());
    rep->SetBehaviour(add);
    // A null result must leave the task with its row, unlike a successful placement, after which
    // GetTask gives null.
    EXPECT_EQ(add->CreateMoveUnderCommand(dragRep), nullptr);
    // The task is freed with the row (the sanitizer's leak check sees to it).
    EXPECT_NE(add->GetTask(), nullptr);
}

TEST_F(TaskPlanItemRepBehaviourTest, ProjectModeRedrawsTheLeafRowsOfItsPlanOnlyAndPertModeEveryPlanLeafRow)
{
    // A second plan built from the same window, so that the plan's identity alone tells its event
    // from one for plan.
    UndoablePlan elsewhere{&window, window};
    Seen<RedrawItemEvent> redraws;
    redraws.onEvent = [](RedrawItemEvent* e) { return std::vector<long>{e->GetRowKey()}; };
    // The lists are compared exactly, so a redraw of root's row, a repeated redraw or a different
    // order would fail as well.
    const Keys leaves = {{firstRep->GetRow()}, {secondRep->GetRow()}, {otherRep->GetRow()}};
    PublishEvent(new ProjectModeEvent(&elsewhere, 1));
    EXPECT_TRUE(redraws.events.empty());
    PublishEvent(new ProjectModeEvent(&plan, 1));
    EXPECT_EQ(redraws.events, leaves);
    // Without this the redraws from the project mode event would be counted again in the next
    // comparison.
    redraws.events.clear();
    PublishEvent(new PlanPertModeEvent(1, nullptr));
    EXPECT_EQ(redraws.events, leaves);
}

TEST_F(TaskPlanItemRepBehaviourTest, AChangedWorkTeamRedrawsTheHeadersOfItsRows)
{
    Seen<RedrawHeaderEvent> redraws;
    redraws.onEvent = [this](RedrawHeaderEvent* e) {
        EXPECT_EQ(e->GetView(), &view);
        return std::vector<long>{e->GetRowKey()};
    };
    PublishEvent(new TaskAttributesChangedEvent(team.get()));
    // first and second share this work team and are redrawn in row order; other belongs to
    // otherTeam, so its header is left alone.
    EXPECT_EQ(redraws.events, (Keys{{firstRep->GetRow()}, {secondRep->GetRow()}}));
}

TEST_F(TaskPlanItemRepBehaviourTest, AHeaderClickPicksTheWorkTeamAndADoubleClickOrPropertiesOpensItsEditor)
{
    Seen<TaskSelectedEvent> picked;
    picked.onEvent = [](TaskSelectedEvent* e) { return std::vector<long>{e->GetTaskType()->GetId()}; };
    Of(otherRep).OnHeaderClick();
    // The event is recorded by the id of its work team, and 3 is the id of the team behind other.
    EXPECT_EQ(picked.events, (Keys{{3}}));
    Of(firstRep).OnHeaderDoubleClick();
    ModeLessDialogWorkTeam* editor = DialogWorkTeamHandler::Instance().GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTaskType(), team.get());
    EXPECT_EQ(DialogWorkTeamHandler::Instance().GetOwner(), &view);
    std::vector<std::string> texts;
    // Recording covers the next menu only, so it is set up again before the second ShowMenu.
    RecordNextMenu(texts);
    Of(rootRep).ShowMenu(POINT{5, 5});
    EXPECT_EQ(texts, (std::vector<std::string>{"Properties..."}));
    RecordNextMenu(texts);
    Of(otherRep).ShowMenu(POINT{5, 5});
    EXPECT_EQ(texts, (std::vector<std::string>{"Properties...", "Remove assignments"}));
    // Command 3000 is run from the menu just shown for other. It reuses the open editor: the
    // pointer stays the same while its work team changes from team to otherTeam.
    view.GetPopupMenuRegistry().RunCommand(3000);
    EXPECT_EQ(DialogWorkTeamHandler::Instance().GetEditor(), editor);
    EXPECT_EQ(editor->GetTaskType(), otherTeam.get());
    // The handler is one shared instance, so an editor left open here would still be there for
    // later tests.
    DialogWorkTeamHandler::Instance().CloseEditor();
    EXPECT_EQ(DialogWorkTeamHandler::Instance().GetEditor(), nullptr);
}

TEST_F(TaskPlanItemRepBehaviourTest, RemoveAssignmentsFreesEveryLinkOfTheTaskUndoably)
{
    auto* bar = AddActivity(first, Range<Time>(Day(3, 8), Day(3, 16)));
    auto* duty = AddDuty(Range<Time>(Day(3, 6), Day(3, 18)));
    // Links the first requirement of the bar to that of the duty over a stretch inside both: day
    // 10 to 12 lies within 8 to 16 and within 6 to 18.
    model_fixture::Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    std::vector<std::string> texts;
    RecordNextMenu(texts);
    Of(firstRep).ShowMenu(POINT{5, 5});
    // Runs the removal by its number, 3002, after the menu of first has been shown, in place of a
    // click on the entry.
    view.GetPopupMenuRegistry().RunCommand(3002);
    EXPECT_EQ(Links(bar), 0);
    // The pairing is counted at both ends, since freeing the bar alone would leave the duty still
    // holding a link.
    EXPECT_EQ(Links(duty), 0);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Links(bar), 1);
}

// The cycle test compares the tasks themselves: stored tasks are refused under themselves and their
// descendants as unsaved ones are, and a task that shares its stored id with another is not taken
// for it.
TEST_F(TaskPlanItemRepBehaviourTest, TheCycleTestComparesTasksNotTheirIds)
{
    root->SetId(7);
    first->SetId(8);
    second->SetId(9);
    // Shares id 7 with root on purpose. Judged by ids, root under other would look like root under
    // itself, and other under first like a move below a descendant, because first lies under a
    // task with id 7. Compared as tasks, both moves are allowed.
    other->SetId(7);
    struct Case {
        PlanItemRep* moved;
        PlanItemRep* parent;
        int refused;
    };
    const Case cases[] = {
        {rootRep, rootRep, 1},  {rootRep, secondRep, 1}, {rootRep, otherRep, 0},
        {otherRep, rootRep, 0}, {otherRep, firstRep, 0}, {secondRep, firstRep, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Of(c.moved).RefusesParent(c.parent), c.refused)
            << c.moved->GetRow() << " under " << c.parent->GetRow();
    // The ids go back to 0 so that neither the shared 7 nor the look of stored tasks remains when
    // the fixture is torn down.
    for (Task* task : {root, first, second, other})
        task->SetId(0);
}
} // namespace
