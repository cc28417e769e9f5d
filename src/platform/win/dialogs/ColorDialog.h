#pragma once

#include "platform/win/base/WinTypes.h"

#include <functional>

// The colour dialog: ChooseColor with the CHOOSECOLOR record and its CC_ flags. The 16 custom colours
// are read from and written back to lpCustColors.
inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
inline constexpr DWORD CC_SHOWHELP = 0x00000008;
inline constexpr DWORD CC_ENABLEHOOK = 0x00000010;
inline constexpr DWORD CC_ENABLETEMPLATE = 0x00000020;
inline constexpr DWORD CC_ENABLETEMPLATEHANDLE = 0x00000040;
inline constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};

// TRUE when a colour was chosen (then in rgbResult), FALSE when the dialog was cancelled.
BOOL ChooseColor(CHOOSECOLOR* request);

// Test seam: answers the colour dialog in place of a person (it may record the request and set
// rgbResult). Answers the previous answerer; an empty one shows the dialog again.
using ColorDialogAnswerer = std::function<BOOL(CHOOSECOLOR& request)>;
ColorDialogAnswerer SetColorDialogAnswerer(ColorDialogAnswerer answerer);
