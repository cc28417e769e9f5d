#pragma once

#include "platform/win/base/WinTypes.h"

// Receives the mouse events of a list box in place of the box's own drag start; x and y are in the
// box's client coordinates.
class BoxMouseClient
{
public:
    virtual ~BoxMouseClient() = default;
    virtual void OnButtonDown(UINT flags, int x, int y) = 0;
    virtual void OnMouseMove(UINT flags, int x, int y) = 0;
    virtual void OnButtonUp(UINT flags, int x, int y) = 0;
};
