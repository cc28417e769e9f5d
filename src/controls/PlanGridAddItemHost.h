#pragma once

#include "controls/AddItemRecord.h"

// The grid that drags the ghost of a new item.
class PlanGridAddItemHost {
public:
    virtual ~PlanGridAddItemHost() = default;
    virtual int IsDragging() = 0;
    virtual void BeginDrag(LPARAM payload) = 0;
    virtual void Track(const MSG& msg) = 0;
    virtual int EndDrag() = 0;
    virtual void DrawGhost(AddItemRecord& record) = 0;
};
