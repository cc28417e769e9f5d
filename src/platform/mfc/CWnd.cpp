/*
 * Ties C++ objects to windows: the create hook or SubclassWindow puts WndProc in front of a
 * window's own procedure, and WndProc finds the object in a shared handle map and hands it the
 * message. OnWndMsg then searches the message maps, and what nobody takes goes to the previous
 * procedure. On WM_NCDESTROY the object lets go of its window and may delete itself. The handle
 * maps, the object under creation and the current message are shared without locks, so all of this
 * must stay on one thread. The remaining methods mostly forward to the window functions with the
 * object's handle.
 */
#include "platform/mfc/CWnd.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CControlBar.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWinThread.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/dialogs/DialogPlacement.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace
{
// The top-level window of the program that has the keyboard, or none.
HWND ActiveTopLevel()
{
    const QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    // Qt reports only a widget, so the table is searched for the non-child record whose outer
    // widget is that one.
    for (HWND window : WindowTable::Instance().All()) {
        const WindowRecord* record = WindowTable::Instance().Find(window);
        if (record && record->widget && !(record->style & WS_CHILD) &&
            WindowGeometry::Outer(*record) == active)
            return window;
    }
    return nullptr;
}

// Attached objects by window handle. Attach adds and Detach removes; the map owns nothing, and a
// window has at most one object here.
std::unordered_map<HWND, CWnd*>& Permanent()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// The object whose window is being created; the creation hook attaches it to the first new window.
CWnd* creating = nullptr;
// The hook that was set before ours; CreateHook passes every new window on to it.
WindowCreateHook previousHook = nullptr;
// The message each window procedure call is processing, for Default; nested calls stack.
const MSG* currentMessage = nullptr;

// The class PreCreateWindow registers and uses when the caller names none.
const char* const defaultClassName = "AfxWnd";

// Holds only the terminator: the lookup loops stop at an entry with neither handler nor command.
const MessageMapEntry noEntries[] = {{0, nullptr}};

// Objects that only name a window nobody attached; they never own or destroy it.
class Temporary
{
public:
    // Sets the handle directly instead of calling Attach, so the window stays out of the permanent
    // map and keeps its procedure.
    explicit Temporary(HWND window) : object_(std::make_unique<CWnd>()) { object_->m_hWnd = window; }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    // The handle must be cleared first, because the destructor of CWnd would otherwise destroy the
    // window.
    ~Temporary() { object_->m_hWnd = nullptr; }
    CWnd* Get() const { return object_.get(); }

private:
    std::unique_ptr<CWnd> object_;
};

// Keeps one temporary object per window, so repeated FromHandle calls answer the same pointer
// until the window is gone.
std::unordered_map<HWND, std::unique_ptr<Temporary>>& Temporaries()
{
    static std::unordered_map<HWND, std::unique_ptr<Temporary>> map;
    return map;
}

// Relies on the colour messages forming one unbroken range of numbers; ReflectChildNotify uses the
// offset within it.
bool IsColourRequest(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The control a notification or owner-draw request of the parent comes from.
HWND SourceControl(HWND parent, UINT message, WPARAM, LPARAM lParam)
{
    // Without lParam there is no control behind the message, as with a WM_COMMAND from a menu.
    if (!lParam) return nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a menu item hwndItem holds a menu handle, which must not be looked up as a window.
        return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        // The measure request carries only the control's id, so the window is found among the
        // parent's children.
        return item->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(parent, static_cast<int>(item->CtlID));
    }
    case WM_COMPAREITEM:
        return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
        return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    default:
        return IsColourRequest(message) ? reinterpret_cast<HWND>(lParam) : nullptr;
    }
}
} // namespace

// The base is stored as a function, not a map, so the lookup loops can climb from class to class
// without depending on the order in which static maps are built.
const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, noEntries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window) return nullptr;
    if (CWnd* attached = FromHandlePermanent(window)) return attached;
    auto& temporaries = Temporaries();
    // Drops the temporaries of windows that have died. A pointer from FromHandle may therefore
    // become invalid at a later call once its window is gone, and should not be stored.
    for (auto it = temporaries.begin(); it != temporaries.end();)
        it = IsWindow(it->first) ? std::next(it) : temporaries.erase(it);
    if (!IsWindow(window)) return nullptr;
    auto& entry = temporaries[window];
    if (!entry) entry = std::make_unique<Temporary>(window);
    return entry->Get();
}

CWnd::~CWnd()
{
    // By now the derived parts are gone, so messages sent during this destruction reach only the
    // versions in CWnd. A class whose handlers must see WM_DESTROY has to destroy the window in
    // its own destructor. For the same reason an override of PostNcDestroy that deletes the object
    // does not run a second time.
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
    // Keeps the pairing one to one: an object that has a window, or a window that has an object,
    // is refused.
    if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
    InstallCreateHook();
    m_hWnd = window;
    Permanent()[window] = this;
    return TRUE;
}

// Only breaks the link and leaves the window's procedure alone; UnsubclassWindow puts the
// procedure back first.
HWND CWnd::Detach()
{
    HWND window = std::exchange(m_hWnd, nullptr);
    if (window) {
        // A temporary object names a window that may be attached to another object, whose entry
        // must survive.
        auto it = Permanent().find(window);
        if (it != Permanent().end() && it->second == this) Permanent().erase(it);
    }
    return window;
}

void CWnd::Subclass()
{
    const auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::WndProc)));
    // If WndProc was already in place, storing it as the previous procedure would make
    // DefWindowProc call itself without end.
    if (old != &CWnd::WndProc) m_pfnSuper = old;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!IsWindow(window) || !Attach(window)) return FALSE;
    // Runs between the two steps, so an override can use m_hWnd while messages it sends still go
    // to the window's old procedure.
    PreSubclassWindow();
    Subclass();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd) return nullptr;
    // Restores the old procedure only while ours is the current one; a procedure set over it later
    // is not cut out of the chain.
    if (IsWindow(m_hWnd) &&
        reinterpret_cast<WNDPROC>(GetWindowLongPtr(m_hWnd, GWLP_WNDPROC)) == &CWnd::WndProc)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::InstallCreateHook()
{
    // The static initialiser runs once, however many windows are attached or created. A second
    // installation would get CreateHook back as previousHook, and the hook would then call itself.
    static const bool installed = [] {
        previousHook = SetWindowCreateHook(&CWnd::CreateHook);
        SetPreTranslateHook(&WalkPreTranslate);
        return true;
    }();
    (void)installed;
}

bool CWnd::WalkPreTranslate(MSG* msg)
{
    return AfxPreTranslateMessage(msg);
}

BOOL CWnd::WalkPreTranslateTree(HWND top, MSG* msg)
{
    for (HWND window = msg->hwnd; window; window = ::GetParent(window)) {
        // Windows without an attached object are stepped over, and the walk goes on with their
        // parent.
        CWnd* object = FromHandlePermanent(window);
        if (object && object->PreTranslateMessage(msg)) return TRUE;
        // Popups' owners are not asked: the walk ends at a top-level window (or at the one given).
        if (window == top || !(::GetWindowLong(window, GWL_STYLE) & WS_CHILD)) break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::CreateHook(HWND window, const CREATESTRUCT& create)
{
    // Clears the pending object before doing anything else, so that windows created from inside
    // PreSubclassWindow or later handlers are not taken for this object's window. With nothing
    // pending, only the previous hook runs.
    if (CWnd* object = std::exchange(creating, nullptr); object && object->Attach(window)) {
        object->PreSubclassWindow();
        object->Subclass();
    }
    if (previousHook) previousHook(window, create);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, void* param)
{
    // The values follow the field order of CREATESTRUCT, which puts height before width and y
    // before x.
    CREATESTRUCT create{param, GetModuleHandle(nullptr), idOrMenu,   parent,    height, width, y,
                        x,     static_cast<LONG>(style), windowName, className, exStyle};
    if (m_hWnd || !PreCreateWindow(create)) {
        PostNcDestroy();
        return FALSE;
    }
    // The hook must be in place before the window exists, or the object would miss its first
    // messages.
    InstallCreateHook();
    // Saves a creation that is still waiting for its window, so a nested one does not lose it; it
    // is put back after the call.
    CWnd* const outer = std::exchange(creating, this);
    HWND window = ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName,
                                   static_cast<DWORD>(create.style), create.x, create.y, create.cx, create.cy,
                                   create.hwndParent, create.hMenu, create.hInstance, create.lpCreateParams);
    // Only the pointer is compared. If creation failed after the hook ran, the object may already
    // have deleted itself in PostNcDestroy, so no member may be touched from here on.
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
    // Edges become sizes: left 10 and right 110 give width 100. The id travels in the menu
    // parameter, which for a child window means its control id.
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
    // After the call below, a class that deletes itself in PostNcDestroy no longer exists, so
    // callers must not use the object again.
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create)
{
    if (!create.lpszClass) {
        WNDCLASS windowClass{};
        windowClass.style = CS_DBLCLKS;
        // The class needs no procedure of its own: Subclass puts WndProc over this one and keeps
        // it as m_pfnSuper.
        windowClass.lpfnWndProc = ::DefWindowProc;
        windowClass.hInstance = GetModuleHandle(nullptr);
        windowClass.lpszClassName = defaultClassName;
        // FALSE makes CreateEx give up before any window exists.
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
    // A window can still carry this procedure after its object was detached; it then gets the
    // default handling.
    if (!object) return ::DefWindowProc(window, message, wParam, lParam);
    const MSG msg{window, message, wParam, lParam, 0, {}};
    // A handler that sends a message comes back in here, so the outer message is kept and restored
    // afterwards; Default in the outer handler then sees its own message again.
    const MSG* const outer = std::exchange(currentMessage, &msg);
    LRESULT result = 0;
    // An exception that escapes a handler ends at this message: it is reported and the program goes on.
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        result = AfxProcessWndProcException(&error, &msg);
    } catch (...) {
        result = AfxProcessWndProcException(nullptr, &msg);
    }
    // Both catch blocks fall through to this point, so a handler that throws does not leave a
    // pointer to the dead local msg behind.
    currentMessage = outer;
    // The map is asked again because the handler may have detached or deleted the object while it
    // ran.
    if (message == WM_NCDESTROY && FromHandlePermanent(window) == object) {
        // The window's last message: the object lets go of it and may delete itself.
        object->UnsubclassWindow();
        // Must come last: the object may be gone afterwards, and only the local result is used.
        object->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // TRUE from OnWndMsg means the result is final; otherwise whatever it left there is replaced
    // by the default procedure's answer.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == 0) return FALSE;
    // The control's own object sees its notifications before the parent's handlers.
    const bool controlFirst = message == WM_COMMAND || message == WM_NOTIFY;
    // When the control takes its own notification, the parent's map and OnCommand or OnNotify
    // never see it.
    if (controlFirst && ReflectToChild(message, wParam, lParam, result)) return TRUE;
    // Climbs from the most derived class to its bases, and the first matching entry wins, so a
    // derived handler hides the base's one.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler || entry->command; ++entry) {
            // Entries without a handler are command entries; they do not answer window messages.
            if (entry->message != message || !entry->handler) continue;
            *result = entry->handler(*this, wParam, lParam);
            return TRUE;
        }
    }
    if (message == WM_COMMAND) {
        *result = 0;
        // Reached only when no map has an entry for WM_COMMAND itself; command ids are resolved
        // from here through OnCmdMsg.
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    // Owner-draw and colour requests are offered to the control last, so a parent's own handler
    // for them takes precedence.
    return !controlFirst && ReflectToChild(message, wParam, lParam, result);
}

BOOL CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const HWND source = SourceControl(m_hWnd, message, wParam, lParam);
    // Only an attached object can answer. A window that names itself as the source is left out, so
    // it does not reflect a message to itself.
    CWnd* child = source && source != m_hWnd ? FromHandlePermanent(source) : nullptr;
    return child && child->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UINT reflected = WM_REFLECT_BASE + message;
    UINT code = 0;
    bool matchCode = false;
    LPARAM argument = lParam;
    if (IsColourRequest(message)) {
        // All colour requests share one reflected message, and the kind of control moves into
        // lParam as the offset from WM_CTLCOLORMSGBOX: that message gives 0, and WM_CTLCOLOREDIT,
        // the next number, gives 1.
        reflected = WM_REFLECT_BASE + WM_CTLCOLOR;
        argument = static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX);
    } else if (message == WM_COMMAND) {
        // Commands and notifications must match the entry's code too; the other messages match by
        // number alone.
        code = HIWORD(wParam);
        matchCode = true;
    } else if (message == WM_NOTIFY) {
        code = reinterpret_cast<const NMHDR*>(lParam)->code;
        matchCode = true;
    }
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler || entry->command; ++entry) {
            if (!entry->handler || entry->message != reflected || (matchCode && entry->code != code))
                continue;
            const LRESULT answer = entry->handler(*this, wParam, argument);
            // An entry marked passOn that answers 0 leaves the message to the parent. The search
            // ends here, without trying further entries or base classes.
            if (entry->passOn && answer == 0) return FALSE;
            *result = message == WM_COMMAND ? 0 : answer;
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // m_pfnSuper is null for an object that was attached without being subclassed; the system's
    // default then answers.
    if (m_pfnSuper) return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Outside a message, or when the message being processed belongs to another window, there is
    // nothing to repeat and the answer is 0.
    if (!currentMessage || currentMessage->hwnd != m_hWnd) return 0;
    // Passes on the parameters as they arrived, so changes a handler made to its own copies have
    // no effect.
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
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow() const
{
    ::UpdateWindow(m_hWnd);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) const
{
    ::InvalidateRect(m_hWnd, rect, erase);
}

BOOL CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, region, flags);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    // A null insertAfter becomes a null handle, which is HWND_TOP: unless flags contain
    // SWP_NOZORDER, the window is raised.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner) const
{
    if (!m_hWnd) return;
    const HWND parent = ::GetParent(m_hWnd);
    if (!(GetStyle() & WS_CHILD)) {
        // For a window that is not a child, GetParent gives the owner, which serves unless the
        // caller names another window.
        DialogPlacement::Centre(m_hWnd, alternateOwner ? alternateOwner->GetSafeHwnd() : parent);
        return;
    }
    RECT area{}, own{};
    ::GetClientRect(parent, &area);
    ::GetWindowRect(m_hWnd, &own);
    // The client area starts at 0,0, so its right and bottom are its size. A parent 400 wide and a
    // child 100 wide give x = 150; a child 500 wide gives -50 and sticks out equally on both
    // sides.
    const LONG width = own.right - own.left, height = own.bottom - own.top;
    ::SetWindowPos(m_hWnd, nullptr, static_cast<int>((area.right - width) / 2),
                   static_cast<int>((area.bottom - height) / 2), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CWnd::GetSafeOwner(const CWnd* parent, const CWnd* self)
{
    // A given parent is final: if it has no window yet, the answer is null and the main window is
    // not tried.
    if (parent) return parent->GetSafeHwnd();
    CWnd* main = AfxGetMainWnd();
    if (!main || main == self || !main->GetSafeHwnd()) return nullptr;
    // The main window's last active pop-up: a dialog opened from another one belongs to that one.
    const HWND top = main->GetSafeHwnd();
    // Climbs the owners of the active window. If the main window is among them, the active window
    // is the answer, except when it is self, which cannot own itself and gets the main window
    // instead.
    for (HWND active = ActiveTopLevel(), owner = active; owner; owner = ::GetParent(owner))
        if (owner == top) return self && active == self->GetSafeHwnd() ? top : active;
    // No window of the program is active, or the active one does not belong to the main window.
    return top;
}

CWnd* CWnd::GetParent() const
{
    // The answer may be a temporary object when nobody attached one to the parent.
    return FromHandle(::GetParent(m_hWnd));
}

HWND CWnd::GetParentHwnd() const
{
    return ::GetParent(m_hWnd);
}

void CWnd::GetWindowRect(RECT* rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(POINT* point) const
{
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(RECT* rect) const
{
    // The conversion takes one point at a time, so the two corners are converted separately.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CWnd::ClientToScreen(POINT* point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(RECT* rect) const
{
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ClientToScreen(m_hWnd, &corners[0]);
    ::ClientToScreen(m_hWnd, &corners[1]);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CWnd::SetWindowText(LPCSTR text) const
{
    ::SetWindowText(m_hWnd, text);
}

int CWnd::GetWindowText(LPSTR buffer, int size) const
{
    return ::GetWindowText(m_hWnd, buffer, size);
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string CWnd::GetWindowText() const
{
    // One extra character makes room for the terminating null: a length of 5 gives a buffer of 6,
    // and the string is then cut to the 5 characters copied. Negative answers count as 0.
    std::string text(static_cast<size_t>(std::max(0, GetWindowTextLength())) + 1, '\0');
    const int length = ::GetWindowText(m_hWnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(std::max(0, length)));
    return text;
}

void CWnd::SetFont(HFONT font, BOOL redraw) const
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

HFONT CWnd::GetFont() const
{
    return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) const
{
    const DWORD old = GetStyle();
    // Removal comes before adding, so a bit named in both ends up set: old 6, remove 2, add 1
    // gives 5.
    const DWORD style = (old & ~remove) | add;
    // FALSE means that nothing had to change, not that the call failed.
    if (style == old) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
    // The added flags keep size, position, order and activation, so the caller's flags, such as
    // SWP_FRAMECHANGED, are all that takes effect.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) const
{
    const DWORD old = GetExStyle();
    // Follows the same rule as ModifyStyle: remove first, then add.
    const DWORD style = (old & ~remove) | add;
    if (style == old) return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(style));
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) const
{
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

HWND CWnd::SetFocus() const
{
    return ::SetFocus(m_hWnd);
}

HWND CWnd::SetCapture() const
{
    return ::SetCapture(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback) const
{
    return ::SetTimer(m_hWnd, id, elapse, callback);
}

BOOL CWnd::KillTimer(UINT_PTR id) const
{
    return ::KillTimer(m_hWnd, id);
}

HDC CWnd::GetDC() const
{
    // The caller has to give the context back with ReleaseDC.
    return ::GetDC(m_hWnd);
}

int CWnd::ReleaseDC(HDC dc) const
{
    return ::ReleaseDC(m_hWnd, dc);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id and the high word the code: 0x030003E8 is id 1000 with code 0x0300.
    const UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    // No control handle: the command comes from a menu, an accelerator or a tool bar.
    if (lParam == 0) {
        if (id == 0) return FALSE;
        // A command that has become disabled since its item was shown does not run.
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        // TRUE counts as handled, so the disabled command does not go on to the default procedure
        // either.
        if (!state.m_bEnabled) return TRUE;
        // Replaces the high word, which differs between menus and accelerators, so both reach the
        // same command entries.
        code = static_cast<int>(CN_COMMAND);
    } else if (id == 0) {
        return FALSE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || !header->hwndFrom) return FALSE;
    // Carries the result pointer along, so a handler reached through OnCmdMsg can set the answer
    // to the notification.
    NotifyArguments arguments{header, result};
    const UINT id = static_cast<UINT>(header->idFrom);
    // The high word marks the code as a WM_NOTIFY one, apart from plain control codes. Codes are
    // negative numbers cut to 16 bits: NM_CLICK, -2, becomes 0xFFFE and the whole value
    // 0x004EFFFE.
    return OnCmdMsg(id, static_cast<int>(MAKELONG(header->code & 0xFFFF, WM_NOTIFY)), &arguments, nullptr);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame window does not find itself.
    for (HWND window = ::GetParent(m_hWnd); window; window = ::GetParent(window)) {
        CWnd* object = FromHandlePermanent(window);
        if (object && object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(object);
        // Beyond a top-level window GetParent would give its owner, which does not surround this
        // window.
        if (!(::GetWindowLong(window, GWL_STYLE) & WS_CHILD)) break;
    }
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND window = m_hWnd;
    // A window that is not a child is its own answer.
    while (window && (::GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = ::GetParent(window);
    return FromHandle(window);
}

CWnd* CWnd::GetDescendantWindow(int id) const
{
    for (HWND child : WindowTable::Instance().Children(m_hWnd)) {
        if (::GetDlgCtrlID(child) == id) return FromHandle(child);
        // Searches depth first: everything inside this child comes before its next sibling, so
        // with duplicate ids the first in that order wins.
        if (CWnd* found = FromHandle(child)->GetDescendantWindow(id)) return found;
    }
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (HWND child : WindowTable::Instance().Children(m_hWnd)) {
        ::SendMessage(child, message, wParam, lParam);
        // The child receives the message before its own descendants. It may have been destroyed by
        // it, and FromHandle then answers null.
        if (CWnd* object = FromHandle(child)) object->SendMessageToDescendants(message, wParam, lParam);
    }
}

void CWnd::RepositionBars(UINT first, UINT last, UINT leftOver)
{
    RECT area{};
    ::GetClientRect(m_hWnd, &area);
    // The menu bar occupies the top of the client area here, so the bars start below it.
    area.top += GetMenuBarHeight(m_hWnd);
    HWND rest = nullptr;
    for (HWND child : WindowTable::Instance().Children(m_hWnd)) {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        // Only remembered here; it is placed after the loop, when every bar has taken its share.
        if (id == leftOver) rest = child;
        // Gives null for children without an object and for those that are not control bars.
        auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(child));
        // The bar's own style counts, so the bars are laid out before the window is first shown.
        if (!bar || id < first || id > last || !(bar->GetStyle() & WS_VISIBLE)) continue;
        const SIZE size = bar->CalcFixedLayout(TRUE, TRUE);
        // With a client area 400 high and no menu bar, a top bar of 28 takes 0 to 28, a bottom bar
        // of 20 takes 380 to 400, and 352 remain for the rest.
        if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
            area.bottom -= size.cy;
            ::MoveWindow(child, static_cast<int>(area.left), static_cast<int>(area.bottom),
                         static_cast<int>(area.right - area.left), static_cast<int>(size.cy), TRUE);
        } else {
            ::MoveWindow(child, static_cast<int>(area.left), static_cast<int>(area.top),
                         static_cast<int>(area.right - area.left), static_cast<int>(size.cy), TRUE);
            area.top += size.cy;
        }
    }
    if (rest)
        ::MoveWindow(rest, static_cast<int>(area.left), static_cast<int>(area.top),
                     static_cast<int>(std::max<LONG>(0, area.right - area.left)),
                     static_cast<int>(std::max<LONG>(0, area.bottom - area.top)), TRUE);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    // A null menu takes the window's menu away.
    return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr);
}

void CWnd::DrawMenuBar() const
{
    ::DrawMenuBar(m_hWnd);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    return ::GetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    return ::SetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}
