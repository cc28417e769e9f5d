/*
 * Runs real project-template windows through commands, window messages and simulated mouse input,
 * and checks when closing asks a question and what each answer leaves in the database. Both tests
 * queue their replies in answers before they close a window, then read asked for the questions
 * that came up. The proof that something was or was not saved is a second OpenBridge, whose rows
 * and bars are compared with the expected ones. The cases of the second test share one stored
 * template, so their order matters: what one case saves is what the next one opens.
 */
#include "TemplateWindowFixture.h"

#include "app/DocumentServices.h"
#include "app/TemplateWindowRegistry.h"
#include "controls/CPlanGridWnd.h"
#include "core/EventBus.h"
#include "core/Project.h"
#include "core/Structure.h"
#include "core/TemplatePlan.h"
#include "core/TypedOnEventEntry.h"
#include "core/UndoRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Menu.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "views/CreateTemplateConstraintPictureRequest.h"
#include "views/DragTaskBehaviour.h"
#include "views/ProjectTemplateFrameWindow.h"
#include "views/ProjectTemplateWindow.h"
#include "views/RemoveTemplateConstraintPictureRequest.h"
#include "views/TemplateCommandIds.h"
#include "views/TemplatePertModeEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Titles = std::vector<std::string>;

// A grid outside the template window whose press starts the add-item drag of a work team, as the
// work-team list has the activity plan view do.
class WorkTeamSource : public CPlanGridWnd
{
public:
    // The PlanItemRep pointer to hand to the drag, as an integer. While it is zero a press goes to
    // the base grid like any other message.
    LPARAM payload = 0;

protected:
    void InitGrid() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The exchange empties payload before the drag starts, so a second press cannot hand over
        // the same pointer again. Returning here also keeps the base grid from handling the press
        // as one of its own.
        if (message == WM_LBUTTONDOWN && payload) {
            StartAddItem(1, std::exchange(payload, 0));
            return 0;
        }
        return CPlanGridWnd::WindowProc(message, wParam, lParam);
    }
};

// The order of the PERT mode's events, by name.
class PertLog : public EventSubscriber
{
public:
    PertLog()
    {
        AddEntry(new TypedOnEventEntry<PertLog, TemplatePertModeEvent>(this, &PertLog::OnMode));
        AddEntry(
            new TypedOnEventEntry<PertLog, CreateTemplateConstraintPictureRequest>(this, &PertLog::OnCreate));
        AddEntry(
            new TypedOnEventEntry<PertLog, RemoveTemplateConstraintPictureRequest>(this, &PertLog::OnRemove));
    }
    std::vector<std::string> names;
    Project<TimeSpan>* project = nullptr;

private:
    void OnMode(TemplatePertModeEvent* e) { names.push_back(e->IsOn() ? "mode on" : "mode off"); }
    void OnCreate(CreateTemplateConstraintPictureRequest* e)
    {
        names.push_back("create");
        project = e->GetProject();
    }
    void OnRemove(RemoveTemplateConstraintPictureRequest*) { names.push_back("remove"); }
};

} // namespace

// The whole round: the template opens in a window of its own showing its rows and bars; a work team
// dragged in adds a row; closing asks "Save changes"; after Yes and reopening the rows are the same.
TEST_F(TemplateWindowTest, AnEditedProjectTemplateIsSavedOnCloseAndReopensWithTheSameRows)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetTemplateWindowRegistry().Find(&frame->GetPlan()), frame);
    EXPECT_TRUE(IsWindowVisible(frame->m_hWnd));
    EXPECT_EQ(frame->GetWindowText(), "Bridge");
    ProjectTemplateWindow* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTitles(view), (Titles{"Carpenters", "Carpenters"}));
    EXPECT_EQ(Bars(view), 2);
    // The stored template runs for two weeks, so 14 columns means one column for each day.
    EXPECT_EQ(view->GetColumnCount(), 14);

    // Room below the rows for the drop; the source lies below the template window.
    frame->MoveWindow(100, 100, 700, 420);
    // The template window now ends at y 100 + 420 = 520 and this frame starts at 600, so neither
    // covers the other while the mouse input is simulated.
    CWnd sourceFrame;
    ASSERT_TRUE(sourceFrame.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 600, 300, 100, nullptr, nullptr));
    WorkTeamSource source;
    ASSERT_TRUE(source.CreateInParent(&sourceFrame));
    source.MoveWindow(0, 0, 300, 100);
    source.AddTopRow(0);
    // The dragged row is made for the target view and its behaviour carries the painters. The
    // source only passes the pointer on, so it needs to know nothing about work teams or plans.
    auto* dragged = new PlanItemRep(view);
    dragged->SetBehaviour(new DragTaskBehaviour(view, dragged, painters));
    source.payload = reinterpret_cast<LPARAM>(dragged);
    RECT sourceCells{};
    ASSERT_TRUE(source.GetCellAreaRect(sourceCells));
    RECT cells{};
    ASSERT_TRUE(view->GetCellAreaRect(cells));
    const POINT press{sourceCells.left + 10, sourceCells.top + 10};
    // Over the row headers below the last row: a new last top-level row.
    const POINT drop{35, cells.top + view->GetRowLineCount() * view->GetRowHeight() + 30};
    // The press goes to the source, whose WindowProc starts the drag; the later moves and the
    // release go to the template view. The last move and the release use the same point, so the
    // drop lands where the drag was last seen. With two row lines of 20 pixels, for example, that
    // point lies 2 * 20 + 30 = 70 pixels below the top of the cells.
    SimulateMouse(source.m_hWnd, WM_LBUTTONDOWN, press);
    SimulateMouse(source.m_hWnd, WM_MOUSEMOVE, POINT{press.x + 5, press.y});
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{drop.x + 5, drop.y});
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, drop);
    SimulateMouse(view->m_hWnd, WM_LBUTTONUP, drop);
    // Messages still queued after the release are handled before the plan is inspected.
    RunPendingMessages();
    // The child task is nested under its parent, so the template starts with one top-level task
    // and the drop makes two, although three rows are expected after reopening.
    EXPECT_EQ(frame->GetPlan().GetActivitySchema().GetStructure().Count(), 2u) << "a new top-level task";
    EXPECT_TRUE(CanUndo(&frame->GetPlan()));
    EXPECT_TRUE(Enabled(frame->m_hWnd, ID_TEMPLATE_SAVE));

    // The bare handle is kept because the close destroys the window; IsWindow can be asked about
    // it afterwards without touching the frame object.
    const HWND window = frame->m_hWnd;
    // The reply has to be queued before the close. An empty queue answers IDNO, which would drop
    // the new row and make the comparison after reopening fail.
    answers = {IDYES};
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, Titles{"Save changes"});
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetTemplateWindowRegistry().GetCount(), 0);
    EXPECT_TRUE(messages.empty());

    ProjectTemplateFrameWindow* reopened = OpenBridge();
    ASSERT_NE(reopened, nullptr);
    // The saved row comes back last, where it was dropped. The bar count stays at 2 because the
    // new task has no activities yet.
    EXPECT_EQ(RowTitles(reopened->GetView()), (Titles{"Carpenters", "Carpenters", "Painters"}));
    EXPECT_EQ(Bars(reopened->GetView()), 2);
    sourceFrame.DestroyWindow();
}

// When closing asks, and what each answer does. An edit here is the Clear command; the template
// saved on the way is checked by reopening it.
TEST_F(TemplateWindowTest, ClosingAsksWhileTheTemplateHasUnsavedChanges)
{
    // In barsAfterReopen, 2 stands for the template as the fixture stored it and 0 for the cleared
    // one, so the number tells whether the edit reached the database. The flag stays tells whether
    // the window survives the close command.
    struct Case {
        const char* name;
        std::function<void(ProjectTemplateFrameWindow&)> before;
        std::deque<int> answers;
        Titles asked;
        bool stays;
        int barsAfterReopen;
    } cases[] = {
        {"right after opening", [](ProjectTemplateFrameWindow&) {}, {}, {}, false, 2},
        {"after an edit, No",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDNO},
         {"Save changes"},
         false,
         2},
        {"after an edit, Cancel",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDCANCEL},
         {"Save changes"},
         true,
         2},
        {"after an edit undone",
         [](ProjectTemplateFrameWindow& f) {
             // Undoing the only edit brings the plan back to its stored state, so no question is
             // expected and the answer queue stays empty.
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             Command(f.m_hWnd, ID_TEMPLATE_UNDO);
         },
         {},
         {},
         false,
         2},
        // From here on the stored template is the cleared one.
        {"after an edit whose history was cleared",
         [](ProjectTemplateFrameWindow& f) {
             // With the history cleared there is nothing left to undo, yet the plan still differs
             // from the stored one. The question must therefore not depend on whether an undo is
             // possible. Answering Yes here stores the cleared template.
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             ClearUndoHistory(f.GetPlan());
         },
         {IDYES},
         {"Save changes"},
         false,
         0},
        {"after an edit, Yes",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDYES},
         {"Save changes"},
         false,
         0},
        {"after an edit and Save",
         [](ProjectTemplateFrameWindow& f) {
             // The template is already without bars when it is opened here, and Save comes before
             // the close, so the close has nothing to ask.
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             Command(f.m_hWnd, ID_TEMPLATE_SAVE);
         },
         {},
         {},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectTemplateFrameWindow* frame = OpenBridge();
        ASSERT_NE(frame, nullptr);
        c.before(*frame);
        // Emptied after the edit and before the close, so that just the questions of the close
        // itself are compared.
        asked.clear();
        answers = c.answers;
        const HWND window = frame->m_hWnd;
        Command(window, ID_TEMPLATE_CLOSE);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(IsWindow(window) != 0, c.stays);
        // Cancel leaves the window open with its edit: no bars in the view, and a plan that is
        // still dirty. The second close answers No, so the stored template keeps its 2 bars for
        // the reopening below and for the next case.
        if (c.stays) {
            RunPendingMessages();
            EXPECT_EQ(Bars(frame->GetView()), 0) << "the changes are kept";
            EXPECT_TRUE(frame->GetPlan().IsDirty());
            answers = {IDNO};
            frame->Close();
        }
        ASSERT_FALSE(IsWindow(window));
        ProjectTemplateFrameWindow* reopened = OpenBridge();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(Bars(reopened->GetView()), c.barsAfterReopen);
        // Closes the reopened window too, so that the next case starts from the stored template
        // and not from a window left open.
        answers = {IDNO};
        if (IsWindow(reopened->m_hWnd)) reopened->Close();
    }
}
