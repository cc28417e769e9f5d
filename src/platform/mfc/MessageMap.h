#pragma once

#include "platform/win/WinTypes.h"

class CWnd;

// One entry of a window class's message map: the message and the handler that answers it.
struct MessageMapEntry {
    UINT message;
    LRESULT (*handler)(CWnd& window, WPARAM wParam, LPARAM lParam);
};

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

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, nullptr                                                                                           \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                  \
    return &map;                                                                                             \
    }
