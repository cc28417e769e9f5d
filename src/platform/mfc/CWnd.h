#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinTypes.h"

// A framework window object over one window. The object is attached to its window at creation (before
// the window's first message) or by subclassing an existing window; from then on the window's messages
// go through WindowProc, which looks them up in the message maps of the object's classes, most derived
// first, and passes the others to the window's previous procedure (Default).
class CWnd : public CObject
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
    void UpdateWindow() const;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the message map's handler of the message; false when no class of the object maps it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The previous procedure of the window, or the system's default.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window's last message; objects that belong to their window delete themselves here.
    virtual void PostNcDestroy();

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    WNDPROC m_pfnSuper = nullptr;

private:
    static LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CreateHook(HWND window, const CREATESTRUCT& create);
    static void InstallCreateHook();
    void Subclass();
};
