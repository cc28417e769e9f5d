#pragma once

#include "controls/TimeEditCtrl.h"
#include "core/time/TimeSpan.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <cstdio>
#include <string>

namespace time_field
{
// Typed over a time field's text, key by key.
inline void Type(HWND dialog, int id, const char* text)
{
    HWND field = GetDlgItem(dialog, id);
    SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    for (const char* c = text; *c; ++c)
        SendMessage(field, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

// What a time field shows, "" when empty or not a time.
inline std::string Text(HWND dialog, int id)
{
    TimeSpan span;
    int state = TimeEditCtrl::NotRecognised;
    if (!TimeEditCtrl::Read(GetDlgItem(dialog, id), span, state) || state != TimeEditCtrl::Recognised)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", span.GetMinutes() / 60, span.GetMinutes() % 60);
    return text;
}
} // namespace time_field
