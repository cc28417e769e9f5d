#pragma once

#include "platform/win/base/WinTypes.h"

// The representation of one row of an object list box: draws the row and answers clicks on its
// columns. Owned by the box.
class BoxRep
{
public:
    virtual ~BoxRep() = default;
    // The object shown, or none.
    virtual void* Item() = 0;
    virtual void Draw(HDC dc, const RECT& row) = 0;
    // Row height in pixels.
    virtual int Height() = 0;
    // Non-zero when one of its columns took the click and changed what it shows.
    virtual int Click(const RECT& row, POINT point) = 0;
    // Deletes the object it shows, when it owns it.
    virtual void DeleteItem() = 0;
};
