/*
 * Defines the numbers by which the grid and its surroundings talk: style bits, window messages,
 * hit codes, draw kinds and command codes. The PGM_ and PGN_ messages reach the same window, so
 * each needs its own offset from WM_USER. The style bits stay within the low 16 bits, which
 * Windows leaves to the window class, and the hit codes start at 128, above the standard ones that
 * HitTest returns through the same value.
 */
#pragma once

#include "platform/win/messages/WinMessages.h"

// Styles of the plan grid.
inline constexpr DWORD PGS_HORZLINES = 0x1;
inline constexpr DWORD PGS_VERTLINES = 0x2;
// Under this bit AddColumn reads the data word as a text pointer, null meaning empty text, and
// keeps its own copy.
inline constexpr DWORD PGS_COLUMNTEXT = 0x4;
inline constexpr DWORD PGS_ROWTEXT = 0x8;
inline constexpr DWORD PGS_OWNERCOLHDR = 0x10;
inline constexpr DWORD PGS_OWNERROWHDR = 0x20;
// NormaliseStyle pairs this bit with WS_HSCROLL; Relayout sets room aside for the bar only if the
// bit is set and the columns do not fit.
inline constexpr DWORD PGS_HSCROLL = 0x40;
inline constexpr DWORD PGS_VSCROLL = 0x80;
// Relayout forces the header height to 0 under this bit.
inline constexpr DWORD PGS_NOCOLHEADER = 0x100;
inline constexpr DWORD PGS_LINKCOLUMNS = 0x200;
inline constexpr DWORD PGS_LINKROWS = 0x400;

// Operation messages and the notifications the grid sends to its own window.
inline constexpr UINT PGM_ADDCOLUMN = WM_USER + 0;
inline constexpr UINT PGM_DELETECOLUMN = WM_USER + 1;
inline constexpr UINT PGM_SETCOLUMNDATA = WM_USER + 2;
inline constexpr UINT PGM_GETCOLUMNDATA = WM_USER + 3;
// Takes the column in wParam and the new state in lParam; TrackClick keeps the answer as the state
// to put back after the press.
inline constexpr UINT PGM_SETCOLUMNSEL = WM_USER + 4;
inline constexpr UINT PGM_GETCOLUMNSEL = WM_USER + 5;
inline constexpr UINT PGM_SETCOLUMNWIDTH = WM_USER + 6;
inline constexpr UINT PGM_GETCOLUMNWIDTH = WM_USER + 7;
inline constexpr UINT PGM_SETHEADERHEIGHT = WM_USER + 8;
inline constexpr UINT PGM_GETHEADERHEIGHT = WM_USER + 9;
// ScrollColumns sends a column already limited to 0 through maxFirstColumn.
inline constexpr UINT PGM_SETFIRSTCOLUMN = WM_USER + 10;
inline constexpr UINT PGM_GETFIRSTCOLUMN = WM_USER + 11;
inline constexpr UINT PGM_ADDROW = WM_USER + 20;
inline constexpr UINT PGM_DELETEROW = WM_USER + 21;
inline constexpr UINT PGM_SETROWDATA = WM_USER + 22;
inline constexpr UINT PGM_GETROWDATA = WM_USER + 23;
inline constexpr UINT PGM_SETROWSEL = WM_USER + 24;
inline constexpr UINT PGM_GETROWSEL = WM_USER + 25;
inline constexpr UINT PGM_SETROWHEIGHT = WM_USER + 26;
inline constexpr UINT PGM_GETROWHEIGHT = WM_USER + 27;
inline constexpr UINT PGM_SETLEVELWIDTH = WM_USER + 28;
inline constexpr UINT PGM_GETLEVELWIDTH = WM_USER + 29;
inline constexpr UINT PGM_SETFIRSTROW = WM_USER + 30;
inline constexpr UINT PGM_GETFIRSTROW = WM_USER + 31;
inline constexpr UINT PGM_SETROWLINES = WM_USER + 32;
inline constexpr UINT PGM_GETROWLINES = WM_USER + 33;
inline constexpr UINT PGM_RESETCONTENT = WM_USER + 37;
// The low word of lParam holds the button, the high word 1 for a double click.
inline constexpr UINT PGM_COLUMNCLICKED = WM_USER + 38;
inline constexpr UINT PGM_ROWCLICKED = WM_USER + 39;
inline constexpr UINT PGN_COLHDR_LDOWN = WM_USER + 40;
inline constexpr UINT PGN_COLHDR_LDBLCLK = WM_USER + 41;
inline constexpr UINT PGN_COLHDR_LUP = WM_USER + 42;
inline constexpr UINT PGN_COLHDR_RDOWN = WM_USER + 43;
inline constexpr UINT PGN_COLHDR_RDBLCLK = WM_USER + 44;
inline constexpr UINT PGN_COLHDR_RUP = WM_USER + 45;
// The mouse code puts the row index in wParam and sends nothing when the point hits no row.
inline constexpr UINT PGN_ROWHDR_LDOWN = WM_USER + 50;
inline constexpr UINT PGN_ROWHDR_LDBLCLK = WM_USER + 51;
inline constexpr UINT PGN_ROWHDR_LUP = WM_USER + 52;
inline constexpr UINT PGN_ROWHDR_RDOWN = WM_USER + 53;
inline constexpr UINT PGN_ROWHDR_RDBLCLK = WM_USER + 54;
inline constexpr UINT PGN_ROWHDR_RUP = WM_USER + 55;
inline constexpr UINT PGM_SETSTYLE = WM_USER + 60;
inline constexpr UINT PGM_GETSTYLE = WM_USER + 61;
inline constexpr UINT PGM_GETLEVELCOUNT = WM_USER + 70;
inline constexpr UINT PGM_GETCOLUMNCOUNT = WM_USER + 71;
inline constexpr UINT PGM_GETLINECOUNT = WM_USER + 72;
inline constexpr UINT PGM_LINKGRID = WM_USER + 80;
inline constexpr UINT PGM_SYNCLINKED = WM_USER + 81;
inline constexpr UINT PGM_MAKECHILDROW = WM_USER + 90;
inline constexpr UINT PGM_MOVEROWAFTER = WM_USER + 91;
inline constexpr UINT PGM_STARTADDITEM = WM_USER + 92;
inline constexpr UINT PGN_CANADDITEM = WM_USER + 93;
inline constexpr UINT PGN_GETADDITEMDATA = WM_USER + 94;
inline constexpr UINT PGN_RELEASEADDITEMDATA = WM_USER + 95;
inline constexpr UINT PGM_ENUMROWS = WM_USER + 100;
// Sent with the wanted first column before PGM_SETFIRSTCOLUMN, while the old position still
// stands.
inline constexpr UINT PGN_BEFOREHSCROLL = WM_USER + 110;
inline constexpr UINT PGN_BEFOREVSCROLL = WM_USER + 111;
inline constexpr UINT PGM_SETCOLUMNMARK = WM_USER + 120;
inline constexpr UINT PGM_SETROWHIGHLIGHT = WM_USER + 121;
inline constexpr UINT PGN_QUERY = WM_USER + 130;
inline constexpr UINT PGN_ROWDRAGQUERY = WM_USER + 131;

// Hit codes of the grid's own regions (WM_NCHITTEST).
inline constexpr int PGHT_COLHEADER = 128;
inline constexpr int PGHT_ROWHEADER = 129;
inline constexpr int PGHT_COLUMNBORDER = 130;
inline constexpr int PGHT_ROWBORDER = 131;
inline constexpr int PGHT_HEADERBORDER = 132;
inline constexpr int PGHT_LEVELBORDER = 133;
inline constexpr int PGHT_CORNER = 134;
inline constexpr int PGHT_RIGHTOFCOLUMNS = 135;
inline constexpr int PGHT_BELOWROWS = 136;
// HitTest does not derive this code from a position; it answers it just while drag.mode holds it.
inline constexpr int PGHT_ROWMOVE = 138;

// WM_DRAWITEM kinds.
inline constexpr UINT PGDI_ROW = 1;
inline constexpr UINT PGDI_ROWHEADER = 2;
inline constexpr UINT PGDI_COLUMNHEADER = 3;
inline constexpr UINT PGDI_BACKGROUND = 6;
inline constexpr UINT PGDI_OVERLAY = 7;

// WM_COMMAND codes sent to the parent.
inline constexpr WORD PGCN_COLUMNCLICK = 1;
inline constexpr WORD PGCN_COLUMNDBLCLK = 2;
inline constexpr WORD PGCN_ROWCLICK = 3;
inline constexpr WORD PGCN_ROWDBLCLK = 4;
// A column border drag sends this once at its end, not at each step.
inline constexpr WORD PGCN_COLUMNSCHANGED = 5;
inline constexpr WORD PGCN_ROWSCHANGED = 6;
