/*
 * Sends a hint out as an event, but reads the shown text straight from the status bar window,
 * found by its control id.
 */
#include "views/planview/StatusBarFeedBack.h"

#include "core/events/EventBus.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Window.h"
#include "platform/mfc/FrameworkIds.h"

void StatusBarFeedBack::Show(const char* text)
{
    PublishEvent(new StatusBarFeedBackEvent(text));
}

std::string StatusBarFeedBack::Shown()
{
    CWnd* main = AfxGetMainWnd();
    const HWND bar = main ? ::GetDlgItem(main->GetSafeHwnd(), static_cast<int>(AFX_IDW_STATUS_BAR)) : nullptr;
    if (!bar) return std::string();
    // The extra character is room for the terminating null; the resize below cuts the text to what
    // was really copied.
    std::string text(static_cast<size_t>(::GetWindowTextLength(bar)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowText(bar, text.data(), static_cast<int>(text.size()))));
    return text;
}
