#include "platform/mfc/CWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/win/Messages.h"
#include "platform/win/Paint.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <unordered_map>
#include <utility>

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace
{
std::unordered_map<HWND, CWnd*>& Permanent()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// The object whose window is being created; the creation hook attaches it to the first new window.
CWnd* creating = nullptr;
WindowCreateHook previousHook = nullptr;
// The message each window procedure call is processing, for Default; nested calls stack.
const MSG* currentMessage = nullptr;

const char* const defaultClassName = "AfxWnd";

const MessageMapEntry noEntries[] = {{0, nullptr}};
} // namespace

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMap map{nullptr, noEntries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd::~CWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    // A window that could not be destroyed (it is being destroyed already) keeps no dangling object.
    if (m_hWnd) UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    auto it = Permanent().find(window);
    return it == Permanent().end() ? nullptr : it->second;
}

BOOL CWnd::Attach(HWND window)
{
    if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
    m_hWnd = window;
    Permanent()[window] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = std::exchange(m_hWnd, nullptr);
    if (window) {
        auto it = Permanent().find(window);
        if (it != Permanent().end() && it->second == this) Permanent().erase(it);
    }
    return window;
}

void CWnd::Subclass()
{
    const auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::WndProc)));
    if (old != &CWnd::WndProc) m_pfnSuper = old;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!IsWindow(window) || !Attach(window)) return FALSE;
    PreSubclassWindow();
    Subclass();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd) return nullptr;
    if (IsWindow(m_hWnd) &&
        reinterpret_cast<WNDPROC>(GetWindowLongPtr(m_hWnd, GWLP_WNDPROC)) == &CWnd::WndProc)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::InstallCreateHook()
{
    static const bool installed = [] {
        previousHook = SetWindowCreateHook(&CWnd::CreateHook);
        return true;
    }();
    (void)installed;
}

void CWnd::CreateHook(HWND window, const CREATESTRUCT& create)
{
    if (CWnd* object = std::exchange(creating, nullptr); object && object->Attach(window)) {
        object->PreSubclassWindow();
        object->Subclass();
    }
    if (previousHook) previousHook(window, create);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, void* param)
{
    CREATESTRUCT create{param, GetModuleHandle(nullptr), idOrMenu,   parent,    height, width, y,
                        x,     static_cast<LONG>(style), windowName, className, exStyle};
    if (m_hWnd || !PreCreateWindow(create)) {
        PostNcDestroy();
        return FALSE;
    }
    InstallCreateHook();
    CWnd* const outer = std::exchange(creating, this);
    HWND window = ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName,
                                   static_cast<DWORD>(create.style), create.x, create.y, create.cx, create.cy,
                                   create.hwndParent, create.hMenu, create.hInstance, create.lpCreateParams);
    const bool hooked = creating != this;
    creating = outer;
    if (window) return TRUE;
    // A window that was attached and then failed has had its last message, PostNcDestroy included.
    if (!hooked) PostNcDestroy();
    return FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param)
{
    return CreateEx(exStyle, className, windowName, style, static_cast<int>(rect.left),
                    static_cast<int>(rect.top), static_cast<int>(rect.right - rect.left),
                    static_cast<int>(rect.bottom - rect.top), parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(id)), param);
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create)
{
    if (!create.lpszClass) {
        WNDCLASS windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ::DefWindowProc;
        windowClass.hInstance = GetModuleHandle(nullptr);
        windowClass.lpszClassName = defaultClassName;
        if (!AfxRegisterClass(&windowClass)) return FALSE;
        create.lpszClass = defaultClassName;
    }
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = FromHandlePermanent(window);
    if (!object) return ::DefWindowProc(window, message, wParam, lParam);
    const MSG msg{window, message, wParam, lParam, 0, {}};
    const MSG* const outer = std::exchange(currentMessage, &msg);
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    currentMessage = outer;
    if (message == WM_NCDESTROY && FromHandlePermanent(window) == object) {
        // The window's last message: the object lets go of it and may delete itself.
        object->UnsubclassWindow();
        object->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == 0) return FALSE;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (entry->message != message) continue;
            *result = entry->handler(*this, wParam, lParam);
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper) return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    if (!currentMessage || currentMessage->hwnd != m_hWnd) return 0;
    return DefWindowProc(currentMessage->message, currentMessage->wParam, currentMessage->lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::ShowWindow(int command) const
{
    return ::ShowWindow(m_hWnd, command);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) const
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) const
{
    MoveWindow(static_cast<int>(rect.left), static_cast<int>(rect.top),
               static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top), repaint);
}

void CWnd::GetClientRect(RECT* rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

void CWnd::Invalidate(BOOL erase) const
{
    InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow() const
{
    ::UpdateWindow(m_hWnd);
}
