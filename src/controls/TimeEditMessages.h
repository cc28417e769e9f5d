#pragma once

#include "platform/win/messages/WinMessages.h"

// The messages of the time entry field ("QUELPTIME32") and its packed value: hours, minutes and
// seconds in 16 bits each (hours up to the 999 limit fit), -1 for a text not recognised, -2 for an
// empty field.
inline constexpr UINT TEM_SETTIME = WM_USER;
inline constexpr UINT TEM_GETTIME = WM_USER + 1;
inline constexpr UINT TEM_SETMAXHOURS = WM_USER + 2;
// Answers the hour limit, so that a dialog can refuse hours at or above it.
inline constexpr UINT TEM_GETMAXHOURS = WM_USER + 3;

inline constexpr LPARAM TimeNotRecognised = -1;
inline constexpr LPARAM TimeEmpty = -2;

// The edit notification sent before the field's text changes (EN_CHANGE follows the change).
inline constexpr WORD TimeEditUpdateCode = 0x0400;

constexpr LPARAM PackTime(int hours, int minutes, int seconds)
{
    return static_cast<LPARAM>(static_cast<std::uint64_t>(hours & 0xFFFF) |
                               (static_cast<std::uint64_t>(minutes & 0xFFFF) << 16) |
                               (static_cast<std::uint64_t>(seconds & 0xFFFF) << 32));
}
constexpr int PackedHours(LPARAM value)
{
    return static_cast<int>(static_cast<std::uint64_t>(value) & 0xFFFF);
}
constexpr int PackedMinutes(LPARAM value)
{
    return static_cast<int>((static_cast<std::uint64_t>(value) >> 16) & 0xFFFF);
}
constexpr int PackedSeconds(LPARAM value)
{
    return static_cast<int>((static_cast<std::uint64_t>(value) >> 32) & 0xFFFF);
}
