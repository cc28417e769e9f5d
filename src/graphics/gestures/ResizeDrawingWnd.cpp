#include "graphics/gestures/ResizeDrawingWnd.h"

#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "views/planview/IPlanView.h"

ResizeDrawingWnd::ResizeDrawingWnd(IPlanView* view) : DragDrawingWnd(view)
{
    if (m_hWnd) ::SetCapture(m_hWnd);
}

ResizeDrawingWnd::~ResizeDrawingWnd()
{
    // Giving the mouse back at the end is not a loss the view has to hear of.
    SetClosing();
    ::ReleaseCapture();
}

LRESULT ResizeDrawingWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        // Our client origin is the area's corner; the gestures expect points of the view.
        const int x = GET_X_LPARAM(lParam) + GetArea().left;
        const int y = GET_Y_LPARAM(lParam) + GetArea().top;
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
        if (!IsClosing() && parent && reinterpret_cast<HWND>(lParam) != self) {
            ::SendMessage(parent, message, wParam, lParam);
            if (!::IsWindow(self)) return 0;
        }
        return DragDrawingWnd::WindowProc(message, wParam, lParam);
    }
    default:
        return DragDrawingWnd::WindowProc(message, wParam, lParam);
    }
}
