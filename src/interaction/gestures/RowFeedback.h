#pragma once

#include "platform/win/base/Geometry.h"

class IPlanView;
class MappedWindowDC;

// What the move and resize gestures share of drawing on a row: points from the view window's
// client coordinates into a row's item coordinates, the XOR outline of a bar, and whether the
// gesture still holds the mouse.
POINT ClientToItem(IPlanView* view, int rowKey, const MappedWindowDC& itemDC, int x, int y);
// Drawing it twice at the same place takes it away again.
void XorOutline(IPlanView* view, int rowKey, RECT outline);
// Whether the view's window no longer holds the mouse capture.
bool ViewLostCapture(IPlanView* view);
