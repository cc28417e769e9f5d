/*
 * Supplies the numbers and structures that window procedures and frame code exchange: message
 * codes, system commands, hit-test answers, scroll and key flags, and two structures that messages
 * carry by pointer. The values are the platform's own, so they can't be renumbered freely. Some
 * groups also depend on their order: NonClientFrame tests the sizing hit codes as one range and
 * uses SB_HORZ and SB_VERT as array indexes. DefWindowProc switches on the messages and hands hit
 * testing, frame size and frame painting to NonClientFrame.
 */
#pragma once

#include "platform/win/base/WinTypes.h"

// Window messages and their codes, with the numbers the system uses.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_NOTIFY = 0x004E;
// Arrives before WM_CREATE although its number is higher. An answer of 0 stops the creation, so
// DefWindowProc answers TRUE.
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCCALCSIZE = 0x0083;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_NCPAINT = 0x0085;
// The non-client mouse codes run parallel to the client ones, 0x0160 lower: 0x00A1 + 0x0160 =
// 0x0201, WM_LBUTTONDOWN.
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_NCMBUTTONUP = 0x00A8;
inline constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
// Lower end of the keyboard range, equal to WM_KEYDOWN by design of the numbering; a switch can't
// have a case for both names. The range up to WM_KEYLAST takes in the WM_SYSKEY codes but not
// WM_COMMAND.
inline constexpr UINT WM_KEYFIRST = 0x0100;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_KEYLAST = 0x0108;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
// Lower end of the client mouse range and the same number as WM_MOUSEMOVE. The non-client mouse
// codes lie outside this range.
inline constexpr UINT WM_MOUSEFIRST = 0x0200;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
// Same number as WM_MOUSEWHEEL, so a filter from WM_MOUSEFIRST to here includes the wheel.
inline constexpr UINT WM_MOUSELAST = 0x020A;
inline constexpr UINT WM_SIZING = 0x0214;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
// Start of the numbers a window class may define for itself; a private message is written as
// WM_USER + n.
inline constexpr UINT WM_USER = 0x0400;

// Window menu commands (WM_SYSCOMMAND); the low four bits are the system's own.
inline constexpr WPARAM SC_SIZE = 0xF000;
// Compare after masking with 0xFFF0: a wParam of 0xF012 becomes 0xF010 and matches, while the raw
// value would not.
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_CLOSE = 0xF060;

// Hit-test codes (WM_NCHITTEST).
inline constexpr int HTERROR = -2;
// The negative codes need a signed 16-bit read when they travel in half of an lParam: -1 arrives
// there as 0xFFFF.
inline constexpr int HTTRANSPARENT = -1;
inline constexpr int HTNOWHERE = 0;
inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;
inline constexpr int HTHSCROLL = 6;
inline constexpr int HTVSCROLL = 7;
// From here to HTBOTTOMRIGHT the codes 10 to 17 are the sizing edges and corners without a gap;
// Moves in NonClientFrame.cpp tests them as one range.
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;
inline constexpr int HTBORDER = 18;
inline constexpr int HTCLOSE = 20;

// Mouse key flags in the wParam of client mouse messages.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// These are single bits that combine: left button with Shift is 0x0001 | 0x0004 = 0x0005, so test
// with & and not with ==.
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// Scroll requests and bars.
inline constexpr int SB_LINEUP = 0;
// The horizontal requests share their numbers with the vertical ones; the message, WM_HSCROLL or
// WM_VSCROLL, tells which direction is meant.
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;
// This and SB_VERT index the two-element bar arrays in NonClientFrame, so they must stay 0 and 1.
// SB_CTL and SB_BOTH are no valid index there.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;
inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
// Comes to 0x0017. SIF_DISABLENOSCROLL is left out because it is an option and names no field of
// the structure.
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// PeekMessage options.
inline constexpr UINT PM_NOREMOVE = 0x0000;
// Test this bit to learn whether a message is taken off the queue; PM_NOREMOVE is 0 and can't be
// tested with &.
inline constexpr UINT PM_REMOVE = 0x0001;

// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;

// Owner-draw actions.
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;

// MessageBeep kinds.
inline constexpr UINT MB_OK = 0x00000000;

// WM_SIZING: the edge or corner being dragged.
inline constexpr WPARAM WMSZ_LEFT = 1;
// These codes follow the order of the sizing hit codes, 9 lower: HTRIGHT 11 gives 2 and
// HTBOTTOMRIGHT 17 gives 8.
inline constexpr WPARAM WMSZ_RIGHT = 2;
inline constexpr WPARAM WMSZ_TOP = 3;
inline constexpr WPARAM WMSZ_TOPLEFT = 4;
inline constexpr WPARAM WMSZ_TOPRIGHT = 5;
inline constexpr WPARAM WMSZ_BOTTOM = 6;
inline constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
inline constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] comes as the window's new rectangle (parent coordinates) and
// goes back as its client rectangle; with wParam FALSE lParam is that one RECT alone.
struct WINDOWPOS;
struct NCCALCSIZE_PARAMS {
    // Must stay the first member: DefWindowProc reads lParam as a RECT pointer for both values of
    // wParam, which works because rgrc[0] lies at the start.
    RECT rgrc[3];
    WINDOWPOS* lppos;
};

// Travels by pointer in the lParam of WM_GETMINMAXINFO; the receiver changes the fields in place,
// and the track sizes limit what dragging an edge can reach.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
