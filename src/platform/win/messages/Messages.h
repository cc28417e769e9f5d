#pragma once

#include "platform/win/base/WinTypes.h"

// SendMessage calls the window procedure at once; PostMessage queues the message (from any thread).
// The queue is drained in order by the Qt event loop, or taken by the modal loops with PeekMessage.
// HWND_BROADCAST sends or posts the message to every top-level window of the program (posting it so
// only from the user-interface thread).
inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xFFFF));
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove);
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);
// Registered messages are numbered from 0xC000, the same name giving the same number.
UINT RegisterWindowMessage(LPCSTR name);
DWORD GetMessageTime();

// The owner's rule for a posted message whose window no longer exists when it comes up: the disposer
// frees what the message carries. Without one the message is dropped.
using PostedMessageDisposer = void (*)(UINT message, WPARAM wParam, LPARAM lParam);
void SetPostedMessageDisposer(UINT message, PostedMessageDisposer disposer);

// The framework's look at each message its loops take before it is dispatched (the main loop and the
// modal dialog loop); true when the message was handled there. Answers the previous hook.
using PreTranslateHook = bool (*)(MSG* msg);
PreTranslateHook SetPreTranslateHook(PreTranslateHook hook);
bool PreTranslate(MSG* msg);
