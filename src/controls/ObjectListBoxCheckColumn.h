#pragma once

#include "controls/ListBoxColumn.h"
#include "controls/ListBoxImp.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <functional>

// A check column over an item's flag: the box's checked or unchecked image, 12 x 12 pixels 2 pixels
// inside the cell; a click inside the cell toggles the flag and tells the listener.
template <class T> class ObjectListBoxCheckColumn : public ListBoxColumn
{
public:
    using Getter = std::function<int(T*)>;
    using Toggler = std::function<void(T*)>;
    using Listener = std::function<void(T*)>;

    ObjectListBoxCheckColumn(int headerId, Getter getter, Toggler toggler, Listener listener = {})
        : ListBoxColumn(headerId), getter_(std::move(getter)), toggler_(std::move(toggler)),
          listener_(std::move(listener))
    {
    }

    void Draw(HDC dc, const RECT& cell, void* item) override
    {
        auto* list = dynamic_cast<ListBoxImp*>(GetBox());
        HBITMAP image = list ? list->GetCheckBitmap(getter_(static_cast<T*>(item)) != 0) : nullptr;
        if (!image) return;
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, image);
        BitBlt(dc, cell.left + 2, cell.top + 2, 12, 12, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    int Click(const RECT& cell, POINT point, void* item) override
    {
        if (!PtInRect(&cell, point)) return 0;
        T* object = static_cast<T*>(item);
        toggler_(object);
        if (listener_) listener_(object);
        return 1;
    }

private:
    Getter getter_;
    Toggler toggler_;
    Listener listener_;
};
