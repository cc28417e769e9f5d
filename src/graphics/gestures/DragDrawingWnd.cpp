/*
 * Creates a child window over the view's used cells and controls when it may close. WM_CLOSE
 * destroys the window only once closing_ is set, which the destructor does before it sends that
 * message.
 */
#include "graphics/gestures/DragDrawingWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "views/planview/IPlanView.h"

namespace
{
constexpr const char* ClassName = "DragDrawingWnd";

void RegisterClassOnce()
{
    // No background brush is set, so the default window procedure erases nothing and the grid
    // stays visible.
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    AfxRegisterClass(&windowClass);
}
} // namespace

DragDrawingWnd::DragDrawingWnd(IPlanView* view)
{
    view->GetUsedCellRect(area_);
    RegisterClassOnce();
    // A view that is no CWnd gives a null parent handle.
    auto* parent = dynamic_cast<CWnd*>(view);
    CreateEx(WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, ClassName, "", WS_CHILD | WS_VISIBLE, area_.left,
             area_.top, area_.right - area_.left, area_.bottom - area_.top, parent ? parent->m_hWnd : nullptr,
             nullptr);
}

DragDrawingWnd::~DragDrawingWnd()
{
    closing_ = 1;
    // Sent, not posted: the window is gone when the owner is.
    if (m_hWnd && ::IsWindow(m_hWnd)) SendMessage(WM_CLOSE);
}

LRESULT DragDrawingWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE) return CWnd::WindowProc(message, wParam, lParam);
    if (closing_) DestroyWindow();
    // A close request from elsewhere is swallowed here and the window stays.
    return 0;
}
