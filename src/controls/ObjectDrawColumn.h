#pragma once

#include "controls/ListBoxColumn.h"

#include <functional>

// A column that draws its cell through a function of the item.
template <class T> class ObjectDrawColumn : public ListBoxColumn
{
public:
    using Painter = std::function<void(HDC dc, const RECT& cell, T* item)>;

    ObjectDrawColumn(int headerId, Painter painter) : ListBoxColumn(headerId), painter_(std::move(painter)) {}

    void Draw(HDC dc, const RECT& cell, void* item) override
    {
        if (painter_) painter_(dc, cell, static_cast<T*>(item));
    }

private:
    Painter painter_;
};
