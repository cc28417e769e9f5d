#pragma once

#include "platform/win/CommonControls.h"
#include "platform/win/WinTypes.h"

class CWnd;

// One entry of a window class's message map: the message and the handler that answers it. Entries for
// notifications reflected back to the control (WM_REFLECT_BASE + the parent's message) may name the
// notification code; a pass-on entry answers whether it handled the notification.
struct MessageMapEntry {
    UINT message;
    LRESULT (*handler)(CWnd& window, WPARAM wParam, LPARAM lParam);
    UINT code = 0;
    bool passOn = false;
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

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, nullptr                                                                                           \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                  \
    return &map;                                                                                             \
    }
