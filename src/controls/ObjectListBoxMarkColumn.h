#pragma once

#include "controls/ListBoxColumn.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <functional>

// A status mark column: the predicate answers per item whether to draw a mark, and may set its colour
// and shape (red and the ellipse unless it says otherwise). The mark fills an 8 x 8 square centred in
// the cell: 0 an ellipse outlined black, 1 the square, 2 a triangle pointing right, 3 (or any other
// shape) that triangle outlined black.
template <class T> class ObjectListBoxMarkColumn : public ListBoxColumn
{
public:
    using Predicate = std::function<int(T* item, COLORREF& colour, int& shape)>;

    ObjectListBoxMarkColumn(int headerId, Predicate predicate)
        : ListBoxColumn(headerId), predicate_(std::move(predicate))
    {
    }

    void Draw(HDC dc, const RECT& cell, void* item) override
    {
        COLORREF colour = RGB(255, 0, 0);
        int shape = 0;
        if (!predicate_ || !predicate_(static_cast<T*>(item), colour, shape)) return;
        const int x = cell.left + (cell.right - cell.left) / 2;
        const int y = cell.top + (cell.bottom - cell.top) / 2;
        const RECT square{x - 4, y - 4, x + 4, y + 4};
        const POINT triangle[] = {{square.left, square.top}, {square.right, y}, {square.left, square.bottom}};
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        switch (shape) {
        case 0:
            Ellipse(dc, square.left, square.top, square.right, square.bottom);
            break;
        case 1:
            FillRect(dc, &square, brush);
            break;
        default: {
            HRGN region = CreatePolygonRgn(triangle, 3, WINDING);
            FillRgn(dc, region, brush);
            DeleteObject(region);
            if (shape == 2) break;
            MoveToEx(dc, triangle[0].x, triangle[0].y, nullptr);
            for (const POINT& corner : {triangle[1], triangle[2], triangle[0]})
                LineTo(dc, corner.x, corner.y);
            break;
        }
        }
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }

private:
    Predicate predicate_;
};
