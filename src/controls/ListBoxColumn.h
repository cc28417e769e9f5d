#pragma once

#include "platform/win/base/WinTypes.h"

class BoxImp;

// One column of an object list box: its horizontal extent is that of a header control of the owner
// dialog. The box keeps its columns in a chain that every row draws; the box deletes the chain.
class ListBoxColumn
{
public:
    explicit ListBoxColumn(int headerId) : headerId_(headerId) {}
    ListBoxColumn(const ListBoxColumn&) = delete;
    ListBoxColumn& operator=(const ListBoxColumn&) = delete;
    virtual ~ListBoxColumn() = default;

    virtual void Draw(HDC dc, const RECT& cell, void* item) = 0;
    // Height in pixels the column needs for the item.
    virtual int Height(void*) { return 16; }
    // Non-zero when the column took the click (client point of the list box).
    virtual int Click(const RECT&, POINT, void*) { return 0; }

    // The row cut to the column's extent, keeping 2 pixels free at the row's ends.
    RECT GetCellRect(const RECT& row) const;

    void SetBox(BoxImp* box) { box_ = box; }
    BoxImp* GetBox() const { return box_; }
    ListBoxColumn* GetNext() const { return next_; }
    void SetNext(ListBoxColumn* next) { next_ = next; }

private:
    int headerId_;
    BoxImp* box_ = nullptr;
    ListBoxColumn* next_ = nullptr;
};
