#pragma once

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

// The control styles the options pages' templates share.
namespace OptionPageStyles
{
inline constexpr DWORD Page = WS_POPUP | WS_CAPTION;
inline constexpr DWORD Tab = WS_VISIBLE | WS_TABSTOP;
inline constexpr DWORD Label = WS_VISIBLE | SS_LEFT;
inline constexpr DWORD Number = Tab | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD Check = Tab | BS_AUTOCHECKBOX;
inline constexpr DWORD Picker = Tab | BS_OWNERDRAW;
inline constexpr DWORD Push = Tab | BS_PUSHBUTTON;
inline constexpr DWORD Group = WS_VISIBLE | BS_GROUPBOX;
} // namespace OptionPageStyles

// The page's template under its number, for whoever opens it by number; answers the template.
inline const DialogTemplate* RegisteredPage(UINT id, const DialogTemplate& page)
{
    return RegisteredDialogTemplate(static_cast<int>(id), page);
}
