/*
 * Writes feedback and progress captions as the bar's text and lays a progress control over it,
 * right of the caption. A run goes SetProgressText, BeginProgress, StepProgress for the steps,
 * then EndProgress; the caption has to come first because its width decides where the control
 * starts. Idle updates refresh the "Changed" pane separately.
 */
#include "app/shell/StatusBar.h"

#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CProgressCtrl.h"
#include "platform/win/gdi/Gdi.h"

StatusBar::StatusBar()
{
    AddEntry(new TypedOnEventEntry<StatusBar, StatusBarFeedBackEvent>(this, &StatusBar::OnFeedBack));
}

StatusBar::~StatusBar() = default;

BOOL StatusBar::Create(CFrameWnd* parent, DWORD style, UINT id)
{
    if (!CStatusBar::Create(parent, style, id)) return FALSE;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CHANGED};
    SetIndicators(indicators, 2);
    parent_ = parent;
    return TRUE;
}

void StatusBar::SetProgressText(const char* caption)
{
    caption_ = caption ? caption : "";
}

void StatusBar::BeginProgress(int lower, int upper)
{
    if (!progress_) progress_ = std::make_unique<CProgressCtrl>();
    steps_ = 0;
    SetWindowText(caption_.c_str());
    UpdateWindow();
    HDC dc = GetDC();
    SIZE extent{};
    GetTextExtentPoint32(dc, caption_.c_str(), static_cast<int>(caption_.size()), &extent);
    ReleaseDC(dc);
    RECT bar;
    GetWindowRect(&bar);
    const LONG left = extent.cx + 10;
    // Starts 10 pixels after the caption and is half as wide as the bar: a caption of 120 in a bar
    // of 800 gives 130 to 530.
    const RECT place{left, 5, left + (bar.right - bar.left) / 2, bar.bottom - bar.top};
    if (!progress_->m_hWnd) progress_->Create(WS_CHILD, place, this, 1);
    progress_->SetRange(static_cast<short>(lower), static_cast<short>(upper));
    progress_->ShowWindow(SW_SHOW);
}

void StatusBar::StepProgress()
{
    // BeginProgress sets the count back to 0, so the first step shows position 1.
    if (progress_ && progress_->m_hWnd) progress_->SetPos(++steps_);
}

void StatusBar::EndProgress()
{
    if (progress_ && progress_->m_hWnd) progress_->ShowWindow(SW_HIDE);
    SetWindowText("");
    UpdateWindow();
    // The window goes but the object stays, so the next BeginProgress creates a window placed for
    // its own caption.
    if (progress_ && progress_->m_hWnd) progress_->DestroyWindow();
}

void StatusBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    CStatusBar::OnUpdateCmdUI(target, disableIfNoHandler);
    const int index = CommandToIndex(ID_INDICATOR_CHANGED);
    if (index < 0) return;
    const bool changed = IsPlanModified();
    UINT id = 0, style = 0;
    int width = 0;
    // Reads the pane's id and width so that SetPaneInfo can hand them back and change the style
    // alone.
    GetPaneInfo(index, id, style, width);
    SetPaneInfo(index, id, changed ? SBPS_NORMAL : SBPS_NOBORDERS, width);
    SetPaneText(index, changed ? "Changed" : "", TRUE);
}

void StatusBar::OnFeedBack(StatusBarFeedBackEvent* event)
{
    SetWindowText(event->GetText());
    UpdateWindow();
}
