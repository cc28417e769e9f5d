/*
 * Shows a bitmap in a borderless topmost popup while start-up runs. Create loads the picture
 * first, because its size becomes the window's size, then makes the hidden owner and the visible
 * window, which centres itself during its own creation. Painting copies the bitmap, and closable_
 * decides how presses and close requests are answered.
 */
#include "app/shell/CSplashWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr const char* ownerClass = "OribastSplashOwner";
constexpr const char* splashClass = "OribastSplash";

void RegisterSplashClass(const char* name, HCURSOR cursor)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    AfxRegisterClass(&windowClass);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
    ON_MESSAGE(WM_CLOSE, OnClose)
END_MESSAGE_MAP()
// clang-format on

CSplashWnd::~CSplashWnd()
{
    // The window goes while bitmap_ and owner_ still exist, since members are destroyed only after
    // this body.
    DestroyWindow();
}

BOOL CSplashWnd::Create()
{
    if (!LoadSplashBitmap()) return FALSE;
    RegisterSplashClass(ownerClass, nullptr);
    if (!owner_.CreateEx(0, ownerClass, "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, nullptr))
        return FALSE;
    RegisterSplashClass(splashClass, LoadCursor(nullptr, IDC_ARROW));
    // Position 0, 0 is provisional: OnCreate moves the window before this call returns.
    if (!CreateEx(WS_EX_TOPMOST, splashClass, "", WS_POPUP | WS_VISIBLE, 0, 0, width_, height_,
                  owner_.GetSafeHwnd(), nullptr))
        return FALSE;
    // Start-up keeps the thread busy: the picture is drawn now and shown at the next events.
    UpdateWindow();
    return TRUE;
}

BOOL CSplashWnd::LoadSplashBitmap()
{
    if (!bitmap_.LoadBitmap(bitmapId_)) return FALSE;
    BITMAP info{};
    bitmap_.GetBitmap(&info);
    width_ = static_cast<int>(info.bmWidth);
    height_ = static_cast<int>(info.bmHeight);
    return TRUE;
}

int CSplashWnd::OnCreate(CREATESTRUCT*)
{
    // The owner is never shown, so the middle of the screen.
    SetWindowPos(nullptr, (GetSystemMetrics(SM_CXSCREEN) - width_) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height_) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) return;
    CBitmap* previous = memory.SelectObject(&bitmap_);
    dc.BitBlt(0, 0, width_, height_, &memory, 0, 0, SRCCOPY);
    // The earlier bitmap goes back in, so that bitmap_ is not still selected when the memory
    // context is deleted.
    memory.SelectObject(previous);
}

LRESULT CSplashWnd::OnLButtonDown(WPARAM, LPARAM)
{
    if (closable_) {
        ::PostMessage(nullptr, WM_NULL, 0, 0);
        return 0;
    }
    // A press drags the picture aside.
    SendMessage(WM_LBUTTONUP);
    // HTCAPTION in the low bits starts the system's move loop as if a caption had been pressed:
    // 0xF010 + 2 = 0xF012.
    SendMessage(WM_SYSCOMMAND, SC_MOVE + HTCAPTION);
    return 0;
}

LRESULT CSplashWnd::OnClose(WPARAM, LPARAM)
{
    // Returning without Default() swallows the request, so the window stays.
    if (!closable_) return 0;
    return Default();
}
