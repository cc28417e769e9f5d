#pragma once

#include "platform/win/base/WinTypes.h"

#include <cstddef>
#include <vector>

// The id, style and third value (a pane's width, a button's image) of a bar's slot; all zero for a
// slot the bar does not have.
template <typename Slot>
void ReadBarSlotInfo(const std::vector<Slot>& held, int index, UINT& id, UINT& style, int& third,
                     int Slot::*thirdField)
{
    if (index < 0 || index >= static_cast<int>(held.size())) {
        id = 0;
        style = 0;
        third = 0;
        return;
    }
    const Slot& slot = held[static_cast<std::size_t>(index)];
    id = slot.id;
    style = slot.style;
    third = slot.*thirdField;
}
