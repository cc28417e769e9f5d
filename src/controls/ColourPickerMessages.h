#pragma once

#include "platform/win/messages/WinMessages.h"

// The colour picker's notifications to its dialog (wParam the colour, lParam the picker's id) and the
// popup's to the picker (wParam the colour, lParam 0).
inline constexpr UINT CP_SELCHANGE = WM_USER + 1001;
inline constexpr UINT CP_DROPDOWN = WM_USER + 1002;
inline constexpr UINT CP_CLOSEUP = WM_USER + 1003;
inline constexpr UINT CP_SELENDOK = WM_USER + 1004;
inline constexpr UINT CP_SELENDCANCEL = WM_USER + 1005;

// The automatic colour: the value of the default box.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;
