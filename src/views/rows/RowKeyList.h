#pragma once

#include "graphics/Graphic.h"
#include "graphics/Visitor.h"

#include <vector>

// The item keys of rows, in picture order.
using RowKeyList = std::vector<int>;

// Lists the row when the containment test finds a graphic in its picture; answers 0, so that a
// collecting walk goes on to the next row.
inline int ListRowIfContains(Graphic* rowPicture, Visitor& test, RowKeyList& keys)
{
    if (rowPicture->AcceptAll(&test)) keys.push_back(rowPicture->GetItemKey());
    return 0;
}
