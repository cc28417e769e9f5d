#pragma once

#include "controls/BoxRep.h"
#include "controls/ListBoxColumn.h"

#include <algorithm>

// A row of an object list box: one item drawn by every column of the box's chain, as tall as its
// tallest column, a click offered to the columns in order until one takes it.
template <class T> class ObjectBoxRep : public BoxRep
{
public:
    ObjectBoxRep(T* item, ListBoxColumn* columns) : item_(item), columns_(columns) {}

    void* Item() override { return item_; }
    void Draw(HDC dc, const RECT& row) override
    {
        for (ListBoxColumn* c = columns_; c; c = c->GetNext())
            c->Draw(dc, c->GetCellRect(row), item_);
    }
    int Height() override
    {
        int height = 16;
        for (ListBoxColumn* c = columns_; c; c = c->GetNext())
            height = std::max(height, c->Height(item_));
        return height;
    }
    int Click(const RECT& row, POINT point) override
    {
        for (ListBoxColumn* c = columns_; c; c = c->GetNext())
            if (c->Click(c->GetCellRect(row), point, item_)) return 1;
        return 0;
    }
    void DeleteItem() override { delete item_; }

private:
    T* item_;
    ListBoxColumn* columns_;
};
