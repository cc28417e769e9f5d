#pragma once

#include "controls/AddItemRecord.h"

// The grid that drags the ghost of a new item. It keeps what is dragged in its record, which the
// targets are handed.
class PlanGridAddItemHost
{
public:
    virtual ~PlanGridAddItemHost() = default;
    // The add-item message: records the kind and object and runs the drag from the window;
    // answers the accepting target's drop, 0 without one.
    int StartAddItem(HWND window, int kind, LPARAM object);
    virtual int IsDragging() = 0;
    virtual void BeginDrag(LPARAM payload) = 0;
    virtual void Track(const MSG& msg) = 0;
    virtual int EndDrag() = 0;
    virtual void DrawGhost(AddItemRecord& record) = 0;

    AddItemRecord addItem;
};
