#pragma once

#include "platform/mfc/CCmdUI.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/CommonControls.h"

class CCmdTarget;
class CWnd;

// One entry of a window class's message map: the message and the handler that answers it. Entries for
// notifications reflected back to the control (WM_REFLECT_BASE + the parent's message) may name the
// notification code; a pass-on entry answers whether it handled the notification.
// Command entries (no window handler) route commands, command-UI updates and control notifications to
// any command target: they name the notification code and a range of ids, and answer whether they
// handled it (an _EX handler may pass it on).
struct MessageMapEntry {
    UINT message;
    LRESULT (*handler)(CWnd& window, WPARAM wParam, LPARAM lParam);
    UINT code = 0;
    bool passOn = false;
    UINT firstId = 0;
    UINT lastId = 0;
    BOOL (*command)(CCmdTarget& target, UINT id, void* extra) = nullptr;
};

// Notifications and owner-draw requests a parent hands back to the control's own object.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;
inline constexpr UINT WM_CTLCOLOR = 0x0019;

// A class's entries (ended by an entry without handler) and the map of its base class, searched next.
struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const MessageMap* GetThisMessageMap();                                                            \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const MessageMap* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const MessageMap* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass = theClass;                                                                          \
        using TheBaseClass = baseClass;                                                                      \
        static const MessageMapEntry entries[] = {

// The handler is a member LRESULT (WPARAM, LPARAM) of the class.
#define ON_MESSAGE(message, memberFunction)                                                                  \
    {message, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT {                                    \
         return static_cast<ThisClass&>(window).memberFunction(wParam, lParam);                              \
     }},

// A control's own handling of a WM_COMMAND notification it sent: member void ().
#define ON_CONTROL_REFLECT(notifyCode, memberFunction)                                                       \
    {WM_REFLECT_BASE + 0x0111,                                                                               \
     [](CWnd& window, WPARAM, LPARAM) -> LRESULT {                                                           \
         static_cast<ThisClass&>(window).memberFunction();                                                   \
         return 0;                                                                                           \
     },                                                                                                      \
     static_cast<UINT>(notifyCode), false},

// The same with member BOOL (): FALSE lets the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(notifyCode, memberFunction)                                                    \
    {WM_REFLECT_BASE + 0x0111,                                                                               \
     [](CWnd& window, WPARAM, LPARAM) -> LRESULT {                                                           \
         return static_cast<ThisClass&>(window).memberFunction();                                            \
     },                                                                                                      \
     static_cast<UINT>(notifyCode), true},

// A control's own handling of a WM_NOTIFY it sent: member void (NMHDR*, LRESULT*).
#define ON_NOTIFY_REFLECT(notifyCode, memberFunction)                                                        \
    {WM_REFLECT_BASE + 0x004E,                                                                               \
     [](CWnd& window, WPARAM, LPARAM lParam) -> LRESULT {                                                    \
         LRESULT result = 0;                                                                                 \
         static_cast<ThisClass&>(window).memberFunction(reinterpret_cast<NMHDR*>(lParam), &result);          \
         return result;                                                                                      \
     },                                                                                                      \
     static_cast<UINT>(notifyCode), false},

// A control's own colours: member HBRUSH CtlColor(HDC, UINT kind); a null brush leaves them to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    {WM_REFLECT_BASE + WM_CTLCOLOR,                                                                          \
     [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT {                                             \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass&>(window).CtlColor(                          \
             reinterpret_cast<HDC>(wParam), static_cast<UINT>(lParam)));                                     \
     },                                                                                                      \
     0, true},

// Command entries. The code of a command from a menu, an accelerator or a tool bar is CN_COMMAND;
// the update entries answer CN_UPDATE_COMMAND_UI with a CCmdUI.
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFF;

// What a WM_NOTIFY entry is handed.
struct NotifyArguments {
    NMHDR* header;
    LRESULT* result;
};

#define ORIBAST_COMMAND_ENTRY(message, code, first, last, body)                                              \
    {message,                                                                                                \
     nullptr,                                                                                                \
     static_cast<UINT>(code),                                                                                \
     false,                                                                                                  \
     static_cast<UINT>(first),                                                                               \
     static_cast<UINT>(last),                                                                                \
     [](CCmdTarget& target, [[maybe_unused]] UINT id, [[maybe_unused]] void* extra) -> BOOL {                \
         [[maybe_unused]] auto& self = static_cast<ThisClass&>(target);                                      \
         body                                                                                                \
     }},

// Member void ().
#define ON_COMMAND(id, memberFunction)                                                                       \
    ORIBAST_COMMAND_ENTRY(0x0111, CN_COMMAND, id, id, self.memberFunction(); return TRUE;)
// Member BOOL (UINT id): FALSE routes the command on to the next target.
#define ON_COMMAND_EX(id, memberFunction)                                                                    \
    ORIBAST_COMMAND_ENTRY(0x0111, CN_COMMAND, id, id, return self.memberFunction(id);)
// Member void (UINT id).
#define ON_COMMAND_RANGE(first, last, memberFunction)                                                        \
    ORIBAST_COMMAND_ENTRY(0x0111, CN_COMMAND, first, last, self.memberFunction(id); return TRUE;)
// Member void (CCmdUI*).
// A handler that calls ContinueRouting leaves the item to the next target.
#define ORIBAST_UPDATE_BODY(memberFunction)                                                                  \
    auto* state = static_cast<CCmdUI*>(extra);                                                               \
    state->m_bContinueRouting = FALSE;                                                                       \
    self.memberFunction(state);                                                                              \
    return !state->m_bContinueRouting;
#define ON_UPDATE_COMMAND_UI(id, memberFunction)                                                             \
    ORIBAST_COMMAND_ENTRY(0x0111, CN_UPDATE_COMMAND_UI, id, id, ORIBAST_UPDATE_BODY(memberFunction))
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, memberFunction)                                              \
    ORIBAST_COMMAND_ENTRY(0x0111, CN_UPDATE_COMMAND_UI, first, last, ORIBAST_UPDATE_BODY(memberFunction))
// A control's WM_COMMAND notification at its parent: member void ().
#define ON_CONTROL(notifyCode, id, memberFunction)                                                           \
    ORIBAST_COMMAND_ENTRY(0x0111, notifyCode, id, id, self.memberFunction(); return TRUE;)
#define ON_CONTROL_RANGE(notifyCode, first, last, memberFunction)                                            \
    ORIBAST_COMMAND_ENTRY(0x0111, notifyCode, first, last, self.memberFunction(id); return TRUE;)
#define ON_BN_CLICKED(id, memberFunction) ON_CONTROL(0, id, memberFunction)
#define ON_BN_DOUBLECLICKED(id, memberFunction) ON_CONTROL(5, id, memberFunction)
#define ON_EN_SETFOCUS(id, memberFunction) ON_CONTROL(0x0100, id, memberFunction)
#define ON_EN_KILLFOCUS(id, memberFunction) ON_CONTROL(0x0200, id, memberFunction)
#define ON_EN_CHANGE(id, memberFunction) ON_CONTROL(0x0300, id, memberFunction)
#define ON_EN_UPDATE(id, memberFunction) ON_CONTROL(0x0400, id, memberFunction)
#define ON_LBN_SELCHANGE(id, memberFunction) ON_CONTROL(1, id, memberFunction)
#define ON_LBN_DBLCLK(id, memberFunction) ON_CONTROL(2, id, memberFunction)
#define ON_LBN_SETFOCUS(id, memberFunction) ON_CONTROL(4, id, memberFunction)
#define ON_LBN_KILLFOCUS(id, memberFunction) ON_CONTROL(5, id, memberFunction)
#define ON_CBN_SELCHANGE(id, memberFunction) ON_CONTROL(1, id, memberFunction)
#define ON_CBN_DBLCLK(id, memberFunction) ON_CONTROL(2, id, memberFunction)
#define ON_CBN_SETFOCUS(id, memberFunction) ON_CONTROL(3, id, memberFunction)
#define ON_CBN_KILLFOCUS(id, memberFunction) ON_CONTROL(4, id, memberFunction)
#define ON_CBN_EDITCHANGE(id, memberFunction) ON_CONTROL(5, id, memberFunction)
#define ON_CBN_DROPDOWN(id, memberFunction) ON_CONTROL(7, id, memberFunction)
#define ON_CBN_CLOSEUP(id, memberFunction) ON_CONTROL(8, id, memberFunction)
// A WM_NOTIFY of a child at its parent: member void (NMHDR*, LRESULT*).
#define ON_NOTIFY(notifyCode, id, memberFunction)                                                            \
    ORIBAST_COMMAND_ENTRY(0x004E, notifyCode, id, id, {                                                      \
        auto* arguments = static_cast<NotifyArguments*>(extra);                                              \
        self.memberFunction(arguments->header, arguments->result);                                           \
        return TRUE;                                                                                         \
    })
// Member void (UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY_RANGE(notifyCode, first, last, memberFunction)                                             \
    ORIBAST_COMMAND_ENTRY(0x004E, notifyCode, first, last, {                                                 \
        auto* arguments = static_cast<NotifyArguments*>(extra);                                              \
        self.memberFunction(id, arguments->header, arguments->result);                                       \
        return TRUE;                                                                                         \
    })

// A message registered by name: the variable holds its number (set before the map is first used).
#define ON_REGISTERED_MESSAGE(messageVariable, memberFunction) ON_MESSAGE(messageVariable, memberFunction)

// Window messages with the handlers' own arguments.
#define ON_WM_CREATE()                                                                                       \
    {0x0001, [](CWnd& window, WPARAM, LPARAM lParam) -> LRESULT {                                            \
         return static_cast<ThisClass&>(window).OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));           \
     }},
#define ON_WM_SIZE()                                                                                         \
    {0x0005, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT {                                     \
         static_cast<ThisClass&>(window).OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));  \
         return 0;                                                                                           \
     }},
#define ON_WM_PAINT()                                                                                        \
    {0x000F, [](CWnd& window, WPARAM, LPARAM) -> LRESULT {                                                   \
         static_cast<ThisClass&>(window).OnPaint();                                                          \
         return 0;                                                                                           \
     }},
#define ON_WM_INITMENUPOPUP()                                                                                \
    {0x0117, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT {                                     \
         static_cast<ThisClass&>(window).OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), \
                                                         LOWORD(lParam), HIWORD(lParam));                    \
         return 0;                                                                                           \
     }},

// Mouse messages for member void (UINT flags, POINT point), the point in client coordinates.
#define ON_MOUSE_MESSAGE_(message, memberFunction)                                                           \
    {message, [](CWnd& window, WPARAM wParam, LPARAM lParam) -> LRESULT {                                    \
         static_cast<ThisClass&>(window).memberFunction(static_cast<UINT>(wParam),                           \
                                                        POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});  \
         return 0;                                                                                           \
     }},
#define ON_WM_MOUSEMOVE() ON_MOUSE_MESSAGE_(0x0200, OnMouseMove)
#define ON_WM_LBUTTONDOWN() ON_MOUSE_MESSAGE_(0x0201, OnLButtonDown)
#define ON_WM_LBUTTONUP() ON_MOUSE_MESSAGE_(0x0202, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ON_MOUSE_MESSAGE_(0x0203, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ON_MOUSE_MESSAGE_(0x0204, OnRButtonDown)
#define ON_WM_RBUTTONUP() ON_MOUSE_MESSAGE_(0x0205, OnRButtonUp)

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, nullptr                                                                                           \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                  \
    return &map;                                                                                             \
    }
