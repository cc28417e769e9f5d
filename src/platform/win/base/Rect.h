/*
 * Declares helpers for rectangles whose right and bottom edges lie outside them; a rectangle to be
 * written is passed first, and null pointers are tolerated.
 */
#pragma once

#include "platform/win/base/WinTypes.h"

BOOL SetRect(RECT* rect, LONG left, LONG top, LONG right, LONG bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* result, const RECT* a, const RECT* b);
BOOL OffsetRect(RECT* rect, LONG dx, LONG dy);
BOOL InflateRect(RECT* rect, LONG dx, LONG dy);
BOOL EqualRect(const RECT* a, const RECT* b);
