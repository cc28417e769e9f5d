#include "graphics/ResizeDrawingWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/Resources.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "views/IPlanView.h"

namespace
{
constexpr const char* ClassName = "ResizeDrawingWnd";

void RegisterClassOnce()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    AfxRegisterClass(&windowClass);
}
} // namespace

ResizeDrawingWnd::ResizeDrawingWnd(IPlanView* view)
{
    view->GetUsedCellRect(area_);
    RegisterClassOnce();
    auto* parent = dynamic_cast<CWnd*>(view);
    CreateEx(WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, ClassName, "", WS_CHILD | WS_VISIBLE, area_.left,
             area_.top, area_.right - area_.left, area_.bottom - area_.top, parent ? parent->m_hWnd : nullptr,
             nullptr);
    if (m_hWnd) ::SetCapture(m_hWnd);
}

ResizeDrawingWnd::~ResizeDrawingWnd()
{
    // Giving the mouse back at the end is not a loss the view has to hear of.
    closing_ = 1;
    ::ReleaseCapture();
    if (m_hWnd && ::IsWindow(m_hWnd)) SendMessage(WM_CLOSE);
}

LRESULT ResizeDrawingWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        // Our client origin is the area's corner; the gestures expect points of the view.
        const int x = GET_X_LPARAM(lParam) + area_.left;
        const int y = GET_Y_LPARAM(lParam) + area_.top;
        const HWND parent = ::GetParent(m_hWnd);
        if (parent)
            ::SendMessage(parent, message, wParam,
                          MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                                     static_cast<WORD>(static_cast<short>(y))));
        return 0;
    }
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED: {
        // The gesture runs in the view: a modal box or the mouse taken away ends it there, and the
        // gesture may delete this window on the way.
        const HWND self = m_hWnd;
        const HWND parent = ::GetParent(self);
        if (!closing_ && parent && reinterpret_cast<HWND>(lParam) != self) {
            ::SendMessage(parent, message, wParam, lParam);
            if (!::IsWindow(self)) return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    case WM_CLOSE:
        if (closing_) DestroyWindow();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
