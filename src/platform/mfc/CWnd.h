#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowPos.h"

#include <string>

// A framework window object over one window. The object is attached to its window at creation (before
// the window's first message) or by subclassing an existing window; from then on the window's messages
// go through WindowProc, which looks them up in the message maps of the object's classes, most derived
// first, and passes the others to the window's previous procedure (Default).
class CMenu;

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys a window that is still attached.
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object attached to a window, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // The attached object, or a temporary one that only names the window (kept while the window lives);
    // null for no window.
    static CWnd* FromHandle(HWND window);

    BOOL Attach(HWND window);
    HWND Detach();
    // Attaches to an existing window and routes its messages through this object.
    BOOL SubclassWindow(HWND window);
    HWND UnsubclassWindow();

    // PreCreateWindow may change the creation record; on failure PostNcDestroy runs, as after the
    // window's end.
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, void* param = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    virtual BOOL DestroyWindow();

    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    // Called when the object has been attached, before its procedure takes the window's messages.
    virtual void PreSubclassWindow();

    // The current message, processed as if the object did not handle it.
    LRESULT Default();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL ShowWindow(int command) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE) const;
    void GetClientRect(RECT* rect) const;
    int GetDlgCtrlID() const;
    void Invalidate(BOOL erase = TRUE) const;
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) const;
    void UpdateWindow() const;
    BOOL RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = 0x0001 | 0x0100 | 0x0004 /* RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE */);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);

    // A child window in the middle of its parent's client area; a pop-up window in the middle of its
    // owner (or the given window), or of the screen's work area when there is none to see, kept on
    // the screen.
    void CenterWindow(CWnd* alternateOwner = nullptr) const;
    // The owner of a dialog or sheet given the parent: the parent itself, or for none the program's
    // main window's last active pop-up (the main window, or a window it owns that was active last;
    // never the window itself).
    static HWND GetSafeOwner(const CWnd* parent, const CWnd* self);
    CWnd* GetParent() const;
    HWND GetParentHwnd() const;
    void GetWindowRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void SetWindowText(LPCSTR text) const;
    int GetWindowText(LPSTR buffer, int size) const;
    int GetWindowTextLength() const;
    std::string GetWindowText() const;
    void SetFont(HFONT font, BOOL redraw = TRUE) const;
    HFONT GetFont() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Answers whether the style changed; flags other than 0 also apply SetWindowPos with them.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0) const;
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0) const;
    BOOL EnableWindow(BOOL enable = TRUE) const;
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    HWND SetFocus() const;
    HWND SetCapture() const;
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback = nullptr) const;
    BOOL KillTimer(UINT_PTR id) const;
    HDC GetDC() const;
    int ReleaseDC(HDC dc) const;

    // The platform's functions of the same names stay callable unqualified in derived classes.
    static BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
    {
        return ::InvalidateRect(window, rect, erase);
    }
    static BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags)
    {
        return ::RedrawWindow(window, rect, region, flags);
    }
    static BOOL SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags)
    {
        return ::SetWindowPos(window, after, x, y, width, height, flags);
    }
    static HWND GetParent(HWND window) { return ::GetParent(window); }
    static BOOL GetWindowRect(HWND window, RECT* rect) { return ::GetWindowRect(window, rect); }
    static BOOL ScreenToClient(HWND window, POINT* point) { return ::ScreenToClient(window, point); }
    static BOOL ClientToScreen(HWND window, POINT* point) { return ::ClientToScreen(window, point); }
    static BOOL SetWindowText(HWND window, LPCSTR text) { return ::SetWindowText(window, text); }
    static int GetWindowText(HWND window, LPSTR buffer, int size)
    {
        return ::GetWindowText(window, buffer, size);
    }
    static BOOL EnableWindow(HWND window, BOOL enable) { return ::EnableWindow(window, enable); }
    static BOOL IsWindowEnabled(HWND window) { return ::IsWindowEnabled(window); }
    static BOOL IsWindowVisible(HWND window) { return ::IsWindowVisible(window); }
    static HWND SetFocus(HWND window) { return ::SetFocus(window); }
    static HWND SetCapture(HWND window) { return ::SetCapture(window); }
    static UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback)
    {
        return ::SetTimer(window, id, elapse, callback);
    }
    static BOOL KillTimer(HWND window, UINT_PTR id) { return ::KillTimer(window, id); }
    static HDC GetDC(HWND window) { return ::GetDC(window); }
    static int ReleaseDC(HWND window, HDC dc) { return ::ReleaseDC(window, dc); }

    // Sees each message the program's loops take for this window or a window inside it, before it is
    // dispatched (innermost window first); TRUE when handled, so it is not dispatched.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // A parent hands notifications and owner-draw requests from a control back to the control's object
    // first (WM_COMMAND, WM_NOTIFY) or when its own map leaves them (WM_DRAWITEM, WM_MEASUREITEM,
    // WM_COMPAREITEM, WM_DELETEITEM, WM_CTLCOLOR*). TRUE when the control took it, with its result.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // The frame window around this window (its nearest CFrameWnd ancestor), the top-level window, and the
    // owner (the parent) that control bars and popups report to.
    class CFrameWnd* GetParentFrame() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetOwner() const { return GetParent(); }
    CWnd* GetDescendantWindow(int id) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Lays out the control bars with ids first..last from the top and bottom of the client area (below
    // the menu bar) and gives the rest to the child with id leftOver.
    void RepositionBars(UINT first, UINT last, UINT leftOver);
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar() const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    BOOL IsZoomed() const;
    BOOL IsIconic() const;
    static BOOL WalkPreTranslateTree(HWND top, MSG* msg);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND after the control's own object: routes the command through OnCmdMsg. A command from a
    // menu, an accelerator or a tool bar runs only while its update handler leaves it enabled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs the message map's handler of the message; false when no class of the object maps it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs the reflected entries of the object's message map (ON_CONTROL_REFLECT and the like).
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The previous procedure of the window, or the system's default.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window's last message; objects that belong to their window delete themselves here.
    virtual void PostNcDestroy();

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override;

    WNDPROC m_pfnSuper = nullptr;

private:
    static LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    static void CreateHook(HWND window, const CREATESTRUCT& create);
    static void InstallCreateHook();
    static bool WalkPreTranslate(MSG* msg);
    void Subclass();
};
