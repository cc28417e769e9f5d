#pragma once

#include "platform/mfc/FrameworkIds.h"
#include "platform/win/controls/CommonControls.h"

// What a property sheet tells its pages (WM_NOTIFY with a PSHNOTIFY) and the answers they give.
inline constexpr UINT PSN_SETACTIVE = NotifyCode(-200);
inline constexpr UINT PSN_KILLACTIVE = NotifyCode(-201);
inline constexpr UINT PSN_APPLY = NotifyCode(-202);
inline constexpr UINT PSN_RESET = NotifyCode(-203);
inline constexpr UINT PSN_QUERYCANCEL = NotifyCode(-209);
inline constexpr LRESULT PSNRET_NOERROR = 0;
inline constexpr LRESULT PSNRET_INVALID = 1;
inline constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;

// The sheet's own buttons.
inline constexpr int PSBTN_OK = 1;
inline constexpr int PSBTN_APPLYNOW = 2;
inline constexpr int PSBTN_CANCEL = 3;

struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam;
};
