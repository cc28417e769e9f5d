#pragma once

#include "platform/win/base/WinTypes.h"

#include <functional>

// Opening a document or web address with the desktop: only the verb "open" (or none) and no parameters;
// no command line is ever built from the address. Answers a value above 32 on success, else an
// SE_ERR_ code.
inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_SHARE = 26;
inline constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr int SE_ERR_DDETIMEOUT = 28;
inline constexpr int SE_ERR_DDEFAIL = 29;
inline constexpr int SE_ERR_DDEBUSY = 30;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int SE_ERR_DLLNOTFOUND = 32;

HINSTANCE ShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                       int showCommand);
// Opens the file or address as ShellExecute's "open" does. The desktop's opener runs on its own and
// may find only afterwards that no program opens what it was given (no browser for a page, say): then
// whenNoProgram runs on this thread, once, if the opener said so within a few seconds.
HINSTANCE ShellOpen(LPCSTR file, int showCommand, std::function<void()> whenNoProgram);

// Test seam: takes the openings in place of the desktop (it may record them) and answers the result
// code. Answers the previous opener; an empty one gives the openings to the desktop again.
using ShellExecuteAnswerer = std::function<int(LPCSTR operation, LPCSTR file, int showCommand)>;
ShellExecuteAnswerer SetShellExecuteAnswerer(ShellExecuteAnswerer answerer);
