#pragma once

#include "platform/win/base/WinTypes.h"

#include <cstddef>

// The clipboard, text only (CF_TEXT, UTF-8 here), over the desktop's clipboard; and the movable global
// memory blocks that carry its data.
struct GLOBAL_T;
using HGLOBAL = GLOBAL_T*;
using HANDLE = void*;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT CF_TEXT = 1;

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
std::size_t GlobalSize(HGLOBAL memory);
// Answers null on success, the block otherwise.
HGLOBAL GlobalFree(HGLOBAL memory);

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block over (CF_TEXT: a NUL-terminated text); answers it, or null on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);
// A block the clipboard keeps until it is emptied or closed; null without text.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
