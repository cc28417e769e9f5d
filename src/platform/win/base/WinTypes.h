/*
 * Supplies the Windows names that the window layer and its controls are written against: integer
 * aliases, handles, message packing helpers and plain records. Handles are pointers to types that
 * are only declared here, so they can be passed around without the definitions. The MAKE helpers
 * pack two 16-bit halves into one message parameter, and the word and coordinate getters take them
 * apart again in the window procedures.
 */
#pragma once

#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Geometry.h"

#include <cstdint>

// The integer, handle and record types of the window layer, with the sizes and fields the system uses.
using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = unsigned long;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using LPCSTR = const char*;
using LPSTR = char*;

// BOOL is a plain int in which any non-zero value is true, so test it against zero and not for
// equality with TRUE.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles are opaque: a window handle is looked up in the window table, so a stale one is detected.
struct HWND_T;
using HWND = HWND_T*;
// A separate struct for each kind of handle lets the compiler reject an HMENU where an HINSTANCE
// is expected.
struct HINSTANCE_T;
using HINSTANCE = HINSTANCE_T*;
using HMODULE = HINSTANCE;
struct HMENU_T;
using HMENU = HMENU_T*;

class GdiObject;
class GdiPen;
class GdiBrush;
class GdiFont;
class GdiBitmap;
class GdiRegion;
using HGDIOBJ = GdiObject*;
using HPEN = GdiPen*;
using HBRUSH = GdiBrush*;
using HFONT = GdiFont*;
using HBITMAP = GdiBitmap*;
using HRGN = GdiRegion*;

class DeviceContext;
using HDC = DeviceContext*;

class IconResource;
class CursorResource;
using HICON = IconResource*;
using HCURSOR = CursorResource*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

constexpr WORD LOWORD(ULONG_PTR value)
{
    // LOWORD(0x00020005) is 5.
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(ULONG_PTR value)
{
    // HIWORD(0x00020005) is 2; bits above the lowest 32 are dropped.
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr LONG MAKELONG(ULONG_PTR low, ULONG_PTR high)
{
    // Masking keeps a negative low part from spilling into the high half: -1 contributes just
    // 0xFFFF. MAKELONG(5, 2) is 0x00020005.
    return static_cast<LONG>(static_cast<DWORD>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(ULONG_PTR low, ULONG_PTR high)
{
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LPARAM MAKELPARAM(ULONG_PTR low, ULONG_PTR high)
{
    return static_cast<LPARAM>(MAKELONG(low, high));
}
// Coordinates packed in an lParam are signed 16-bit values.
constexpr int GET_X_LPARAM(LPARAM value)
{
    // The cast to short restores the sign: 0xFFFB reads as -5, where LOWORD alone gives 65531.
    return static_cast<short>(LOWORD(static_cast<ULONG_PTR>(value)));
}
constexpr int GET_Y_LPARAM(LPARAM value)
{
    return static_cast<short>(HIWORD(static_cast<ULONG_PTR>(value)));
}

// The first four fields are the arguments of a WNDPROC, in the same order.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// The height comes before the width and y before x, which matters when the record is filled by
// position.
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    // May be null; the controls test it before use.
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};

// fMask selects which of the fields after it take part in a call.
struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

// Room for 31 characters and the terminating null.
inline constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    // The distance from one row to the next, which can exceed the bytes the pixels need because
    // rows are padded; step through bmBits by this.
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};
