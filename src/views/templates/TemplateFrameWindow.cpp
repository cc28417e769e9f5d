/*
 * Gives template windows their shared frame: menu, toolbar, one plan view, undo, saving and
 * closing. Open makes the frame, then the child the derived class supplies, and fits the frame to
 * the grid. Derived classes also supply the plan, the history and the save step. Closing by the
 * user passes through DestroyWindow, which may ask and refuse, while a destructor uses EndWindow,
 * which does not ask.
 */
#include "views/templates/TemplateFrameWindow.h"

#include "app/DocumentServices.h"
#include "controls/CPlanGridWnd.h"
#include "core/framework/UndoClient.h"
#include "core/plan/Plan.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "views/CommandIds.h"
#include "views/planview/PlanView.h"

namespace
{
constexpr DWORD frameStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Position of the popup in the menu bar, counted from zero.
constexpr UINT editMenu = 1;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(TemplateFrameWindow, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_CLOSE, OnCloseMessage)
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_KEYDOWN, OnKeyDownMessage)
    ON_MESSAGE(WM_KEYUP, OnKeyUpMessage)
    ON_COMMAND(ID_TEMPLATE_SAVE, OnSave)
    ON_COMMAND(ID_TEMPLATE_CLOSE, OnCloseCommand)
    ON_COMMAND(ID_TEMPLATE_UNDO, OnUndo)
    ON_COMMAND(ID_TEMPLATE_REDO, OnRedo)
    ON_COMMAND_RANGE(ID_POPUP_FIRST, ID_POPUP_LAST, OnPopupCommand)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATE_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATE_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(ID_TEMPLATE_SAVE, OnUpdateSave)
END_MESSAGE_MAP()
// clang-format on

TemplateFrameWindow::TemplateFrameWindow(UINT menuId, UINT toolBarId) : menuId_(menuId), toolBarId_(toolBarId)
{
}

TemplateFrameWindow::~TemplateFrameWindow()
{
    // Does nothing when the derived destructor has ended the window already. Derived classes must
    // do so themselves, because their plan member is gone by the time this runs.
    EndWindow();
}

void TemplateFrameWindow::EndWindow()
{
    // The object is going already: the window's end must not delete it again.
    ending_ = true;
    // The global function bypasses this class's DestroyWindow and with it the question about
    // saving.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

bool TemplateFrameWindow::Open(const char* className, const char* title)
{
    CWnd* owner = AfxGetMainWnd();
    if (!CreateEx(0, className, "", frameStyle, 100, 100, 500, 400, owner ? owner->m_hWnd : nullptr, nullptr))
        return false;
    PlanView<CPlanGridWnd>* child = NewChildView();
    // A child that fails is gone with its window.
    if (!child->CreateInParent(this)) {
        ::DestroyWindow(m_hWnd);
        // Destroying the window has run PostNcDestroy, which deleted this object, so no member may
        // be touched from here on.
        return false;
    }
    // Keeps the handle, not the pointer, because the child deletes itself when its window ends.
    child_ = child->m_hWnd;
    RepositionAroundChild();
    SetWindowText(title);
    FitFrameToGrid();
    return true;
}

PlanView<CPlanGridWnd>* TemplateFrameWindow::GetChildView() const
{
    // Looks the handle up anew each time and gives null when no window object is attached to it,
    // so callers must check.
    return dynamic_cast<PlanView<CPlanGridWnd>*>(FromHandlePermanent(child_));
}

void TemplateFrameWindow::RepositionAroundChild()
{
    // Size messages can arrive before the child exists, and then there is nothing to arrange.
    if (child_ && IsWindow(child_))
        RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, CPlanGridWnd::controlId);
}

void TemplateFrameWindow::FitFrameToGrid()
{
    // Resizes the frame so that the grid just holds its columns and rows. The wanted right and
    // bottom edges are worked out in screen coordinates, and the frame then grows or shrinks by
    // the difference from the grid's present size.
    PlanView<CPlanGridWnd>* child = GetChildView();
    if (!child) return;
    RECT grid{};
    child->GetWindowRect(&grid);
    RECT cells{};
    child->GetCellAreaRect(cells);
    POINT origin{cells.left, cells.top};
    child->ClientToScreen(&origin);
    const LONG right = origin.x + static_cast<LONG>(child->GetColumnCount()) * child->GetColumnWidth() +
                       GetSystemMetrics(SM_CXEDGE);
    const LONG bottom = origin.y + static_cast<LONG>(child->GetRowLineCount()) * child->GetRowHeight() +
                        GetSystemMetrics(SM_CYEDGE);
    RECT frame{};
    GetWindowRect(&frame);
    // With a frame 420 wide, a grid from 100 to 500, cells starting at 160, ten columns of 20 and
    // an edge of 2, the right edge becomes 362. The width is 420 + 262 - 400 = 282, which keeps
    // the 20 pixels around the grid.
    const LONG width = (frame.right - frame.left) + (right - grid.left) - (grid.right - grid.left);
    const LONG height = (frame.bottom - frame.top) + (bottom - grid.top) - (grid.bottom - grid.top);
    SetWindowPos(nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

bool TemplateFrameWindow::IsPending()
{
    return GetTemplatePlan().IsBusy() != 0;
}

bool TemplateFrameWindow::HasUnsavedChanges()
{
    // A command that cleared the history leaves the template changed all the same.
    return GetTemplatePlan().IsDirty() || CanUndo(&GetTemplateHistory());
}

bool TemplateFrameWindow::SaveWhenModified()
{
    // Saves without asking. True means the plan was not dirty or was saved; false means the save
    // failed. Unlike HasUnsavedChanges, it ignores the undo history.
    return !GetTemplatePlan().IsDirty() || SaveTemplate();
}

BOOL TemplateFrameWindow::DestroyWindow()
{
    // No closes without saving, Yes closes only after a successful save, and Cancel or a failed
    // save keeps the window open. FALSE therefore also tells the caller that the window is still
    // there.
    if (!m_hWnd) return FALSE;
    if (HasUnsavedChanges()) {
        const int answer = AfxMessageBox("Save changes", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return FALSE;
        if (answer == IDYES) {
            CWaitCursor wait;
            if (!SaveTemplate()) return FALSE;
        }
    }
    return CWnd::DestroyWindow();
}

void TemplateFrameWindow::PostNcDestroy()
{
    // The children have had their last message already.
    child_ = nullptr;
    // A window closed by the user owns its object and deletes it here; during EndWindow the
    // destructor is already running, and a second delete would destroy it twice.
    if (!ending_) delete this;
}

int TemplateFrameWindow::OnCreate(CREATESTRUCT*)
{
    // Each -1 in this method makes the window's creation fail, and with it Open.
    if (Default() == -1) return -1;
    if (!menu_.LoadMenu(menuId_)) return -1;
    SetMenu(&menu_);
    if (!toolBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !toolBar_.LoadToolBar(toolBarId_))
        return -1;
    toolBar_.SetBarStyle(toolBar_.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

LRESULT TemplateFrameWindow::OnCloseMessage(WPARAM, LPARAM)
{
    DestroyWindow();
    // The message counts as handled even when the user cancels; default handling would destroy the
    // window regardless.
    return 0;
}

void TemplateFrameWindow::OnSize(UINT, int, int)
{
    // The default handling comes first, then the toolbar and the view are laid out in the new
    // client area.
    Default();
    RepositionAroundChild();
}

LRESULT TemplateFrameWindow::OnKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Escape, Delete and the modifier keys act on the plan view.
    if (PlanView<CPlanGridWnd>* child = GetChildView()) return child->SendMessage(message, wParam, lParam);
    return Default();
}

void TemplateFrameWindow::OnInitMenuPopup(CMenu* popup, UINT index, BOOL)
{
    if (!popup) return;
    if (index == editMenu) {
        // The states are read from the history each time the popup opens, so they need no updating
        // after each command.
        popup->EnableMenuItem(ID_TEMPLATE_UNDO,
                              MF_BYCOMMAND | (CanUndo(&GetTemplateHistory()) ? MF_ENABLED : MF_GRAYED));
        popup->EnableMenuItem(ID_TEMPLATE_REDO,
                              MF_BYCOMMAND | (CanRedo(&GetTemplateHistory()) ? MF_ENABLED : MF_GRAYED));
    }
    OnInitOtherMenuPopup(popup, index);
}

void TemplateFrameWindow::OnPopupCommand(UINT id)
{
    // Commands from the view's context menus arrive at the frame as a range of ids, and the view's
    // registry finds the one to run.
    if (PlanView<CPlanGridWnd>* child = GetChildView()) child->GetPopupMenuRegistry().RunCommand(id);
}

void TemplateFrameWindow::OnSave()
{
    CWaitCursor wait;
    SaveTemplate();
}

void TemplateFrameWindow::OnCloseCommand()
{
    DestroyWindow();
}

void TemplateFrameWindow::OnUndo()
{
    UndoLast(&GetTemplateHistory());
}

void TemplateFrameWindow::OnRedo()
{
    RedoLast(&GetTemplateHistory());
}

void TemplateFrameWindow::OnUpdateSave(CCmdUI* state)
{
    // Looks at the dirty flag alone, so undoable commands without it do not enable Save.
    state->Enable(!IsPending() && GetTemplatePlan().IsDirty());
}

void TemplateFrameWindow::OnUpdateUndo(CCmdUI* state)
{
    // A busy plan blocks undo here even when the history has something to take back.
    state->Enable(!IsPending() && CanUndo(&GetTemplateHistory()));
}

void TemplateFrameWindow::OnUpdateRedo(CCmdUI* state)
{
    state->Enable(!IsPending() && CanRedo(&GetTemplateHistory()));
}
