/*
 * Drives the modal options dialog from inside its own event loop. RunOptionsDialog queues a first
 * tick and enters DoModal; a tick runs at most one step and then queues its successor. The session
 * is held by shared pointer, so a tick still queued after the dialog has closed finds valid state.
 * The other functions act on or read child controls by id, for use within the steps.
 */
#include "OptionsSession.h"

#include "DatePopupKeys.h"
#include "controls/CColourPopup.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Session {
    std::vector<OptionsStep> steps;
    std::size_t next = 0;
    bool done = false;
    OptionsDialog* dialog = nullptr;
};

void Tick(const std::shared_ptr<Session>& session)
{
    QTimer::singleShot(0, [session] {
        // Must come before the dialog is touched: it is a local of RunOptionsDialog, so a late
        // tick would hold a dangling pointer.
        if (session->done) return;
        OptionsDialog& dialog = *session->dialog;
        // Until the window exists and is visible, the tick requeues itself without using up a
        // step.
        if (!dialog.GetSafeHwnd() || !IsWindowVisible(dialog.GetSafeHwnd())) return Tick(session);
        if (session->next < session->steps.size()) {
            // The index advances before the call, so a step that closes the dialog counts as run.
            session->steps[session->next++](dialog);
            return Tick(session);
        }
        ADD_FAILURE() << "the options dialog is still open after the last step";
        // Ends DoModal, so a script that forgets to close the dialog fails instead of hanging.
        dialog.EndDialog(IDCANCEL);
    });
}
} // namespace

INT_PTR RunOptionsDialog(std::vector<OptionsStep> steps)
{
    OptionsDialog dialog;
    auto session = std::make_shared<Session>();
    session->steps = std::move(steps);
    session->dialog = &dialog;
    Tick(session);
    const INT_PTR result = dialog.DoModal();
    session->done = true;
    // If the second of three steps closes the dialog, next is 2 and this check fails.
    EXPECT_EQ(session->next, session->steps.size()) << "steps left when the dialog closed";
    return result;
}

HWND PageWindow(OptionsDialog& dialog, int page)
{
    return dialog.GetSheet().GetPage(page)->GetSafeHwnd();
}

void ShowPage(OptionsDialog& dialog, int page)
{
    EXPECT_TRUE(dialog.GetSheet().SetActivePage(page));
}

void Type(HWND window, int id, const char* text)
{
    // A failed ASSERT returns from this helper only; the calling step carries on.
    ASSERT_NE(GetDlgItem(window, id), nullptr) << id;
    SetDlgItemText(window, id, text);
}

void Click(HWND window, int id)
{
    ASSERT_NE(GetDlgItem(window, id), nullptr) << id;
    SendMessage(GetDlgItem(window, id), BM_CLICK, 0, 0);
}

int IsChecked(HWND window, int id)
{
    return static_cast<int>(SendMessage(GetDlgItem(window, id), BM_GETCHECK, 0, 0));
}

int IsEnabled(HWND window, int id)
{
    return IsWindowEnabled(GetDlgItem(window, id)) ? 1 : 0;
}

std::string Text(HWND window, int id)
{
    // Longer text is cut to 255 characters plus the terminator.
    char text[256] = {};
    GetDlgItemText(window, id, text, sizeof text);
    return text;
}

void ChooseColourCell(HWND page, int pickerId, int cell)
{
    Click(page, pickerId);
    // The popup is found as the holder of the mouse capture, so the click must leave it open and
    // capturing.
    auto* popup = dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(GetCapture()));
    ASSERT_NE(popup, nullptr) << "no colour popup for " << pickerId;
    const RECT r = popup->CellRect(cell);
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessage(popup->GetSafeHwnd(), WM_MOUSEMOVE, 0, centre);
    SendMessage(popup->GetSafeHwnd(), WM_LBUTTONUP, 0, centre);
}

void ChooseDate(HWND window, int id, int day, int month, int year)
{
    Click(window, id);
    const CYMDPopUp* popup = date_popup::Shown();
    ASSERT_NE(popup, nullptr) << "no month calendar";
    Time chosen;
    chosen.SetDate(year, month, day);
    date_popup::Choose(*popup, chosen);
    RunPendingMessages();
}
