#pragma once

#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Geometry.h"

class CBrush;
class CDC;
class Graphic;

// What the decorators that mark a bar share: the cover over the bar one device unit in from each
// end, filled with a colour or a brush, the context's background colour given back afterwards.
void CoverBar(CDC& dc, RECT bar, COLORREF colour);
void CoverBar(CDC& dc, RECT bar, CBrush* brush);

// Brings a decorator to the front of its row, but only when it sits straight in the row: taking
// out a decorator that wraps another one would leave the row without the bar and two owners of it.
void MoveToRowFront(Graphic* decorator);
