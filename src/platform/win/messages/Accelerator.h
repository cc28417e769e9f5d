#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

// Accelerator tables: a key with its modifiers names a command. Tables are registered by number, as the
// program's resources; a loaded table lives as long as the process.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct HACCEL_T;
using HACCEL = HACCEL_T*;

void RegisterAcceleratorTable(int id, const std::vector<ACCEL>* table);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// A key-down (virtual keys) or character (the others) that matches an entry is sent to the window as
// WM_COMMAND with the entry's command and 1 as the notification code; TRUE then.
BOOL TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
