/*
 * Drives a complete frame window, with its menu, tool bar, splitter, two views and status bar, and
 * checks layout, command routing, item states and prompts. Input goes in as simulated mouse and
 * key messages, posted Qt events or triggered menu actions, and the queue usually has to be run
 * before the outcome can be read. Outcomes are read from window rectangles, from the framework's
 * own getters and from the Qt widgets beneath. The tests share two tables with the fixture's
 * classes: Trail, which lists who was offered a command, and States, which tells the update
 * handlers what to set. The fixture clears both before each test.
 */
#include "FrameworkFixture.h"

#include "MenuClick.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/menus/MenuBarHost.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace framework_test;

namespace
{
// Gives null both for a window without a record and for a record whose widget pointer is empty.
QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record ? record->widget.data() : nullptr;
}

// The popup of the frame's menu bar with the title, filled as when it opens.
QMenu* OpenedPopup(HWND frame, const QString& title)
{
    // The title must match in full, ampersand included, as in "&Plan". The result is null when the
    // frame has no menu bar or no popup has that title.
    MenuBarHost* host = MenuBarHost::Of(WidgetOf(frame));
    if (!host) return nullptr;
    for (QAction* action : host->Bar()->actions()) {
        if (action->text() != title || !action->menu()) continue;
        // Emitting the signal runs the work tied to opening, such as refreshing checks and
        // greying, without showing the popup or blocking in it.
        emit action->menu()->aboutToShow();
        return action->menu();
    }
    return nullptr;
}

QAction* ActionFor(QMenu* menu, UINT id)
{
    // An action without data would convert to 0, so isValid keeps it from matching an id of 0.
    // Only this menu's own items are searched, not its submenus, and null means no match.
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toUInt() == id) return action;
    return nullptr;
}

POINT Centre(const RECT& rect)
{
    // Whole-number division: edges at 0 and 23 give 11, still well inside the button.
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class FrameTest : public FrameworkFixture
{
};
} // namespace

TEST_F(FrameTest, FrameLaysOutMenuToolBarSplitterAndStatusBarFromResources)
{
    RECT client, tool, status, splitter;
    frame->GetClientRect(&client);
    frame->m_wndToolBar.GetWindowRect(&tool);
    frame->m_wndStatusBar.GetWindowRect(&status);
    frame->m_wndSplitter.GetWindowRect(&splitter);
    // GetWindowRect answers in screen coordinates, so all three rectangles are brought into the
    // frame's client area before they are compared.
    frame->ScreenToClient(&tool);
    frame->ScreenToClient(&status);
    frame->ScreenToClient(&splitter);
    const int menuHeight = GetMenuBarHeight(frame->m_hWnd);
    EXPECT_GT(menuHeight, 0);
    // The menu bar takes up the top of the client area here, so the tool bar starts at the menu's
    // height and not at 0.
    EXPECT_EQ(tool.top, menuHeight);
    EXPECT_EQ(tool.bottom - tool.top, 22 + 6); // 16 x 15 images in buttons of 23 x 22, with borders
    EXPECT_EQ(splitter.top, tool.bottom);
    EXPECT_EQ(splitter.bottom, status.top);
    EXPECT_EQ(status.bottom, client.bottom);

    // Separators count as buttons: save, separator, undo, roll back, separator, PERT. That puts
    // undo at index 2 and the combo box's place at index 4.
    EXPECT_EQ(frame->m_wndToolBar.GetCount(), 6);
    EXPECT_EQ(frame->m_wndToolBar.GetItemID(2), idUndo);
    RECT separator;
    frame->m_wndToolBar.GetItemRect(4, &separator);
    // The fixture widened this separator to 100 to make room for the combo box, whose left edge
    // must line up with it.
    EXPECT_EQ(separator.right - separator.left, 100);
    RECT combo;
    frame->m_wndCombo.GetWindowRect(&combo);
    frame->m_wndToolBar.ScreenToClient(&combo);
    EXPECT_EQ(combo.left, separator.left);

    int current = 0, minimum = 0;
    frame->m_wndSplitter.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, 200);
    frame->m_wndSplitter.GetRowInfo(1, current, minimum);
    // The last row takes what is left after the first row's 200 and the bar between them.
    EXPECT_EQ(current, splitter.bottom - splitter.top - 200 - frame->m_wndSplitter.m_cySplitter);
    auto* top = dynamic_cast<TestView*>(frame->m_wndSplitter.GetPane(0, 0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetDocument(), document);
    EXPECT_EQ(frame->GetActiveView(), top);
    // Pane ids advance by 16 for each row and by 1 for each column, so row 1, column 0 is the
    // first id plus 16.
    EXPECT_EQ(frame->m_wndSplitter.GetPane(1, 0)->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST + 16));

    // Dragging the bar between the rows moves it.
    const POINT bar{10, 200 + 3};
    // The press at y 203 hits the bar just below the 200 high first row. The drag ends at 153, 50
    // higher, so the row must shrink to 150; the 3 pixels of grip within the bar do not count.
    SimulateMouse(frame->m_wndSplitter.m_hWnd, WM_LBUTTONDOWN, bar);
    SimulateMouse(frame->m_wndSplitter.m_hWnd, WM_MOUSEMOVE, POINT{10, 150 + 3});
    SimulateMouse(frame->m_wndSplitter.m_hWnd, WM_LBUTTONUP, POINT{10, 150 + 3});
    RunPendingMessages();
    frame->m_wndSplitter.GetRowInfo(0, current, minimum);
    EXPECT_EQ(current, 150);
}

TEST_F(FrameTest, ToolBarButtonInfoReadsBackAndIsZeroPastTheLastButton)
{
    // Starts from values other than 0, so that the call has to write all three.
    UINT id = 1;
    UINT style = 1;
    int image = 1;
    frame->m_wndToolBar.GetButtonInfo(4, id, style, image);
    EXPECT_EQ(id, static_cast<UINT>(idCombo));
    EXPECT_EQ(style, static_cast<UINT>(TBBS_SEPARATOR));
    // For a separator the image value holds its width in pixels.
    EXPECT_EQ(image, 100);
    // The index just before the first of the six buttons and the one just after the last.
    for (int outside : {-1, 6}) {
        frame->m_wndToolBar.GetButtonInfo(outside, id, style, image);
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(style, 0u);
        EXPECT_EQ(image, 0);
    }
}

TEST_F(FrameTest, CaptionFollowsTheDocumentTitle)
{
    EXPECT_EQ(frame->GetWindowText(), "Test Planner - Untitled");
    // Setting the title has to refresh the caption by itself; no message is run in between.
    document->SetTitle("For everyday use");
    EXPECT_EQ(frame->GetWindowText(), "Test Planner - For everyday use");
}

TEST_F(FrameTest, ViewsDrawThroughOnDrawAndHearTheirDocument)
{
    auto* top = static_cast<TestView*>(frame->m_wndSplitter.GetPane(0, 0));
    // Painting comes through the message queue, so the test waits for the first draw before it
    // reads a pixel.
    EXPECT_TRUE(RunMessagesUntil([&] { return top->draws > 0; }));
    HDC dc = top->GetDC();
    // OnDraw fills the whole client area with this blue, so any inner point will do.
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 255));
    top->ReleaseDC(dc);
    // The number of paints so far is not fixed, so the check is for growth and not for an exact
    // count.
    const int before = top->draws;
    // A null sender means that no view is left out of the update.
    document->UpdateAllViews(nullptr);
    EXPECT_TRUE(RunMessagesUntil([&] { return top->draws > before; }));
}

TEST_F(FrameTest, CommandFromMenuAcceleratorAndToolBarTakesTheRoutingOrder)
{
    // Each handler for idSave records itself and declines the command, so one command has to visit
    // all four in this order, whichever way it was started.
    const std::vector<std::string> order{"view", "document", "frame", "application"};

    QMenu* plan = OpenedPopup(frame->m_hWnd, "&Plan");
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(ActionFor(plan, idSave), nullptr);
    ActionFor(plan, idSave)->trigger();
    RunPendingMessages();
    EXPECT_EQ(Trail(), order) << "menu";

    Trail().clear();
    // Ctrl+S as the window system delivers it, with the modifier on each key.
    QWidget* view = WidgetOf(frame->m_wndSplitter.GetPane(1, 0)->m_hWnd);
    // Posted events belong to the queue, which deletes them after delivery. They go to a pane's
    // widget, yet the shortcut has to be found in the frame's table.
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier));
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier));
    RunPendingMessages();
    EXPECT_EQ(Trail(), order) << "accelerator";

    Trail().clear();
    RECT button;
    frame->m_wndToolBar.GetItemRect(0, &button);
    // Press and release both fall inside the same button, which is what makes a click.
    SimulateMouse(frame->m_wndToolBar.m_hWnd, WM_LBUTTONDOWN, Centre(button));
    SimulateMouse(frame->m_wndToolBar.m_hWnd, WM_LBUTTONUP, Centre(button));
    RunPendingMessages();
    EXPECT_EQ(Trail(), order) << "tool bar";
}

TEST_F(FrameTest, ClickInTheOtherPaneMakesItTheActiveView)
{
    // The upper pane is active after the frame opens, so the lower one can only become active
    // through this click.
    CWnd* lower = frame->m_wndSplitter.GetPane(1, 0);
    SimulateMouse(lower->m_hWnd, WM_LBUTTONDOWN, POINT{5, 5});
    SimulateMouse(lower->m_hWnd, WM_LBUTTONUP, POINT{5, 5});
    RunPendingMessages();
    EXPECT_EQ(frame->GetActiveView(), lower);
}

TEST_F(FrameTest, UpdateHandlersSetMenuToolBarAndPaneStatesAsTheTableSays)
{
    struct Row {
        UINT id;
        ItemState state;
        const char* menuText;
    };
    // The last column is the text expected in the menu. Undo's handler supplies a new one; the
    // null texts leave the template's text in place, shortcut label included.
    const Row rows[] = {
        {idUndo, {true, false, "&Undo typing"}, "&Undo typing"},
        {idRoll, {false, false, nullptr}, "&Roll back\tF5"},
        {idPert, {true, true, nullptr}, "PERT"},
    };
    for (const Row& row : rows)
        States()[row.id] = row.state;
    // Kept out of the rows because it belongs to a status bar pane and has no menu item or button
    // to check.
    States()[idChanged] = {true, false, "Changed"};

    QMenu* edit = OpenedPopup(frame->m_hWnd, "&Edit");
    ASSERT_NE(edit, nullptr);
    // Submenus count from 0, so 1 is the Edit popup after Plan.
    CMenu* editMenu = frame->GetMenu()->GetSubMenu(1);
    // Opening the popup updated the menu items; the idle step is what updates the tool bar and the
    // status bar.
    app.OnIdle(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        QAction* action = ActionFor(edit, row.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), row.state.enabled);
        EXPECT_EQ(action->isChecked(), row.state.checked);
        EXPECT_EQ(action->text().toStdString(), row.menuText);
        // The same state is read twice, from the Qt action and through the menu wrapper, so the
        // two views of one item cannot drift apart.
        EXPECT_EQ((editMenu->GetMenuState(row.id, MF_BYCOMMAND) & MF_GRAYED) != 0, !row.state.enabled);
        const UINT style = frame->m_wndToolBar.GetButtonStyle(frame->m_wndToolBar.CommandToIndex(row.id));
        EXPECT_EQ((style & TBBS_DISABLED) == 0, row.state.enabled);
        EXPECT_EQ((style & TBBS_CHECKED) != 0, row.state.checked);
    }
    // A command nobody handles is greyed.
    ASSERT_NE(ActionFor(edit, idOrphan), nullptr);
    EXPECT_FALSE(ActionFor(edit, idOrphan)->isEnabled());
    // Pane 0 is the message pane, so the first indicator is pane 1.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "Changed");

    States()[idChanged] = {false, false, ""};
    States()[idRoll].enabled = true;
    // Changed states show only after another idle step.
    app.OnIdle(0);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), "");
    EXPECT_TRUE(frame->m_wndStatusBar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_FALSE(frame->m_wndToolBar.GetButtonStyle(frame->m_wndToolBar.CommandToIndex(idRoll)) &
                 TBBS_DISABLED);
}

TEST_F(FrameTest, DisabledCommandDoesNotRunThroughItsShortcut)
{
    HWND view = frame->m_wndSplitter.GetPane(0, 0)->m_hWnd;
    States()[idRoll] = {false, false, nullptr};
    SimulateKey(view, VK_F5, true);
    SimulateKey(view, VK_F5, false);
    RunPendingMessages();
    EXPECT_EQ(frame->rolls, 0);
    // The same key must work once the command is enabled, which shows that the 0 above came from
    // the disabled state and not from a lost key.
    States()[idRoll].enabled = true;
    SimulateKey(view, VK_F5, true);
    SimulateKey(view, VK_F5, false);
    RunPendingMessages();
    EXPECT_EQ(frame->rolls, 1);
}

TEST_F(FrameTest, ToolBarAndStatusBarToggleFromTheWindowMenu)
{
    QMenu* window = OpenedPopup(frame->m_hWnd, "&Window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ActionFor(window, ID_VIEW_TOOLBAR)->isChecked());
    ActionFor(window, ID_VIEW_TOOLBAR)->trigger();
    RunPendingMessages();
    EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
    RECT splitter;
    frame->m_wndSplitter.GetWindowRect(&splitter);
    frame->ScreenToClient(&splitter);
    // Hiding the tool bar must give up its room as well, so the splitter moves up to the bottom of
    // the menu bar.
    EXPECT_EQ(splitter.top, GetMenuBarHeight(frame->m_hWnd));
    // The check mark is refreshed when the popup opens, so it has to be opened again before it is
    // read.
    window = OpenedPopup(frame->m_hWnd, "&Window");
    EXPECT_FALSE(ActionFor(window, ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(FrameTest, MenuAndToolBarShowPromptsInTheStatusBar)
{
    QMenu* plan = OpenedPopup(frame->m_hWnd, "&Plan");
    ASSERT_NE(plan, nullptr);
    ActionFor(plan, idSave)->hover();
    // The resource string is "Save the plan\nSave": the part before the line break is the prompt,
    // the part after it the tool tip.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Save the plan");
    emit plan->aboutToHide();
    // Closing the menu brings back the idle message.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");

    RECT button;
    frame->m_wndToolBar.GetItemRect(2, &button);
    SimulateMouse(frame->m_wndToolBar.m_hWnd, WM_MOUSEMOVE, Centre(button));
    RunPendingMessages();
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Undo the last step");
    EXPECT_EQ(WidgetOf(frame->m_wndToolBar.m_hWnd)->toolTip().toStdString(), "Undo");
    // The frame's window text is the message pane's.
    frame->SetMessageText("Moving a duty");
    EXPECT_EQ(frame->m_wndStatusBar.GetWindowText(), "Moving a duty");
}

TEST_F(FrameTest, ComboBoxOnTheToolBarNotifiesTheFrame)
{
    // The combo box is a child of the tool bar, so its notification arrives there and has to be
    // passed on to the frame. The low word holds the control's id, the high word the notification
    // code.
    frame->m_wndToolBar.SendMessage(WM_COMMAND, MAKEWPARAM(idCombo, CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(frame->m_wndCombo.m_hWnd));
    EXPECT_EQ(frame->comboChanges, 1);
}

TEST_F(FrameTest, PopupMenuAnsweredByAQueuedClickReturnsItsCommand)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, idPopupFirst + 1, "First");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, idPopupFirst + 2, "Second");
    popup.AppendMenu(MF_STRING | MF_GRAYED, idPopupFirst + 3, "Third");
    // TRUE means by position, so 0 is the first item and not a command id.
    popup.SetDefaultItem(0, TRUE);

    // Both start as the opposite of what is expected, so the checks fail if the queued click never
    // runs.
    struct Seen {
        bool firstBold = false;
        bool thirdEnabled = true;
    } seen;
    // Clicks the item with the text once the popup runs; no text dismisses it.
    const auto answer = [&seen](const QString& text) {
        // TrackPopupMenu blocks until the popup closes, so the click is queued beforehand and runs
        // inside the popup's own loop. The text is captured by value because the argument is gone
        // by then.
        QTimer::singleShot(0, [&seen, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == "First") seen.firstBold = action->font().bold();
                if (action->text() == "Third") seen.thirdEnabled = action->isEnabled();
            }
            if (text.isEmpty()) {
                menu->close();
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text() != text) continue;
                ClickMenuAction(menu, action);
            }
        });
    };

    // A view owns the popup, as the plan views do; it takes the commands it posts.
    auto* view = static_cast<TestView*>(frame->m_wndSplitter.GetPane(0, 0));
    answer("Second");
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, 50, 50, view),
              static_cast<BOOL>(idPopupFirst + 2));
    EXPECT_TRUE(seen.firstBold);
    EXPECT_FALSE(seen.thirdEnabled);
    RunPendingMessages();
    // With TPM_RETURNCMD the id comes back as the result and nothing is posted, even after the
    // queue has run.
    EXPECT_TRUE(view->popupCommands.empty());

    answer("First");
    // Without TPM_RETURNCMD the result only tells success, and the command reaches the view
    // through the queue.
    EXPECT_TRUE(popup.TrackPopupMenu(TPM_RIGHTBUTTON, 50, 50, view));
    RunPendingMessages();
    EXPECT_EQ(view->popupCommands, std::vector<UINT>{idPopupFirst + 1});

    answer(QString());
    // Dismissing the popup gives 0, so 0 cannot be told apart from a command with that id.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 50, 50, view), 0);
}

TEST_F(FrameTest, PlacementRoundTripsAndTheFrameKeepsItsMinimumSize)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = RECT{40, 30, 840, 630};
    ASSERT_TRUE(frame->SetWindowPlacement(&placement));
    WINDOWPLACEMENT read{};
    ASSERT_TRUE(frame->GetWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    // 840 - 40 = 800 wide and 630 - 30 = 600 high. The sizes are compared, not the position.
    EXPECT_EQ(read.rcNormalPosition.right - read.rcNormalPosition.left, 800);
    EXPECT_EQ(read.rcNormalPosition.bottom - read.rcNormalPosition.top, 600);

    placement.showCmd = SW_SHOWMAXIMIZED;
    ASSERT_TRUE(frame->SetWindowPlacement(&placement));
    RunPendingMessages();
    EXPECT_TRUE(frame->IsZoomed());
    ASSERT_TRUE(frame->GetWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    // While the frame is maximised the placement must still report the normal size, not the size
    // on the screen.
    EXPECT_EQ(read.rcNormalPosition.right - read.rcNormalPosition.left, 800);

    frame->ShowWindow(SW_RESTORE);
    frame->MoveWindow(0, 0, 100, 100);
    RECT client;
    frame->GetClientRect(&client);
    // Asking for 100 x 100 has to end at the limits in TestFrame::OnSizing, so they must hold for
    // a move made in code as well as for a dragged border.
    EXPECT_EQ(client.right, 650);
    EXPECT_EQ(client.bottom, 440);
}
