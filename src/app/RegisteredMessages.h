#pragma once

#include "platform/win/base/WinTypes.h"

// The window messages of the program's life cycle and of the views' deferred work. They are
// registered by name, so every copy of the program agrees on their numbers.
extern const UINT WM_KVD_ORIBAST_ACTIVATE;
extern const UINT WM_KVD_ORIBAST_ONSPLASHDEACTIVATED;
extern const UINT WM_KVD_ORIBAST_ON_PLANOPENED_EVENT;
// lParam: the Command to run; it passes to the receiver with the message.
extern const UINT WM_KVD_ORIBAST_EXECUTE_COMMAND;
// lParam: the Event to publish; it passes to the receiver with the message.
extern const UINT WM_KVD_ORIBAST_POSTEVENT_COMMAND;
// Sent by a view's auto-scroll timers; no parameters.
extern const UINT WM_KVD_ORIBAST_SCROLLRIGHT_COMMAND;
extern const UINT WM_KVD_ORIBAST_SCROLLLEFT_COMMAND;
extern const UINT WM_KVD_ORIBAST_SCROLLUP_COMMAND;
extern const UINT WM_KVD_ORIBAST_SCROLLDOWN_COMMAND;
// Sent by a view's hover tooltip timer; no parameters.
extern const UINT WM_KVD_ORIBAST_TOOLTIPTIMER;
