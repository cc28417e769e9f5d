#pragma once

#include "platform/win/base/WinTypes.h"

// What the common controls share: the WM_NOTIFY header, the class names and InitCommonControls.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

inline constexpr LPCSTR TOOLTIPS_CLASS = "tooltips_class32";
inline constexpr LPCSTR UPDOWN_CLASS = "msctls_updown32";
inline constexpr LPCSTR PROGRESS_CLASS = "msctls_progress32";
inline constexpr LPCSTR WC_TABCONTROL = "SysTabControl32";
inline constexpr LPCSTR ANIMATE_CLASS = "SysAnimate32";

// Notification codes are negative numbers carried in an unsigned field.
constexpr UINT NotifyCode(int code)
{
    return static_cast<UINT>(code);
}

inline constexpr UINT ICC_WIN95_CLASSES = 0x000000FF;
struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
// The common control classes are always there; these only start the window layer.
void InitCommonControls();
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
