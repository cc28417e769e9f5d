#pragma once

#include "controls/ListBoxColumn.h"
#include "controls/Representation.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <string>

// A text column: the representation's text for the item (at most 256 characters), drawn with the
// column's format flags, centred vertically and clipped to the cell.
template <class T> class ObjectListBoxColumn : public ListBoxColumn
{
public:
    ObjectListBoxColumn(int headerId, Representation<T> representation, UINT format)
        : ListBoxColumn(headerId), representation_(representation), format_(format)
    {
    }

    void Draw(HDC dc, const RECT& cell, void* item) override
    {
        char buffer[257];
        representation_(static_cast<T*>(item), buffer, 257);
        RECT box = cell;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
        DrawText(dc, buffer, -1, &box, format_ | DT_VCENTER);
        RestoreDC(dc, saved);
    }

    // The text the column draws for the item.
    std::string Text(T* item) const
    {
        char buffer[257];
        representation_(item, buffer, 257);
        return buffer;
    }

private:
    Representation<T> representation_;
    UINT format_;
};
