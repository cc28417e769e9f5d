/*
 * Shows the progress of a long operation that keeps its thread busy and so runs no message loop.
 * The constructor makes the window and installs the object as the thread's progress display; the
 * destructor puts the former display back. In between, progress calls change the controls
 * directly, and Refresh gets the changes painted. Without a window the calls still work but show
 * nothing.
 */
#include "app/shell/ExampleProgressDialog.h"

#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

namespace
{
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
const DialogTemplate progress{
    WS_POPUP | WS_CAPTION | WS_VISIBLE,
    "Oribast",
    0,
    0,
    220,
    62,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Writing the example database...", text, 7, 7, 206, 8},
     {ExampleProgressDialog::StepId, "STATIC", "", text, 7, 19, 206, 8},
     {ExampleProgressDialog::CaptionId, "STATIC", "", text, 7, 31, 206, 8},
     {ExampleProgressDialog::BarId, PROGRESS_CLASS, "", WS_VISIBLE, 7, 43, 206, 10}}};

// A null owner stays null, which gives a dialog without an owner.
CWnd* OwnerWindow(HWND owner)
{
    return owner ? CWnd::FromHandle(owner) : nullptr;
}
} // namespace

ExampleProgressDialog::ExampleProgressDialog(HWND owner)
    : CDialog(&progress, OwnerWindow(owner)), previous_(GetThreadStatusProgressDisplay())
{
    if (Create(OwnerWindow(owner))) {
        RECT place{};
        ::GetWindowRect(m_hWnd, &place);
        // The size is measured after creation because the template is in dialog units. A window
        // 440 pixels wide on a screen of 1920 gets its left edge at (1920 - 440) / 2 = 740.
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        ::SetWindowPos(m_hWnd, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    SetThreadStatusProgressDisplay(this);
    Refresh(true);
}

ExampleProgressDialog::~ExampleProgressDialog()
{
    // The former display returns only while this one is still installed, so a display set later by
    // other code stays in place.
    if (GetThreadStatusProgressDisplay() == this) SetThreadStatusProgressDisplay(previous_);
    if (m_hWnd) DestroyWindow();
}

void ExampleProgressDialog::ShowStep(const char* step)
{
    if (m_hWnd) ::SetDlgItemText(m_hWnd, StepId, step);
    Refresh(true);
}

// Doesn't call Refresh itself; the next progress call that refreshes brings the window up to date.
void ExampleProgressDialog::SetProgressText(const char* caption)
{
    if (m_hWnd) ::SetDlgItemText(m_hWnd, CaptionId, caption);
}

void ExampleProgressDialog::BeginProgress(int lower, int upper)
{
    // The position is counted here and sent as an absolute value: after BeginProgress(0, 10) the
    // first step sends 1.
    position_ = lower;
    if (m_hWnd) {
        ::SendDlgItemMessage(m_hWnd, BarId, PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
        ::SendDlgItemMessage(m_hWnd, BarId, PBM_SETPOS, static_cast<WPARAM>(lower), 0);
    }
    Refresh(true);
}

void ExampleProgressDialog::StepProgress()
{
    if (m_hWnd) ::SendDlgItemMessage(m_hWnd, BarId, PBM_SETPOS, static_cast<WPARAM>(++position_), 0);
    Refresh();
}

void ExampleProgressDialog::EndProgress()
{
    if (m_hWnd) ::SetDlgItemText(m_hWnd, CaptionId, "");
    Refresh();
}

void ExampleProgressDialog::Refresh(bool now)
{
    const auto time = std::chrono::steady_clock::now();
    // Steps often come far faster than the eye follows, so painting is limited. After a paint at 0
    // ms, a step at 40 ms is skipped and one at 110 ms is painted; a call with now set is painted
    // regardless and restarts the interval.
    if (!m_hWnd || (!now && time - shown_ < std::chrono::milliseconds(100))) return;
    shown_ = time;
    ::UpdateWindow(m_hWnd);
    // Nothing is taken from the queue: the look only lets the window system draw.
    MSG msg{};
    ::PeekMessage(&msg, m_hWnd, WM_PAINT, WM_PAINT, PM_NOREMOVE);
}
