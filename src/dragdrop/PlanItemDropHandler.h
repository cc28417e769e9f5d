#pragma once

#include "dragdrop/DropHandler.h"

// The drop handler of one dragged type T on a row: the graphic under the cursor decides, by the
// drop rules of T.
template <class T> class PlanItemDropHandler : public DropHandler
{
public:
    using DropHandler::DropHandler;

    DropAnswer CanDrop(void* payload, POINT rowPoint, POINT startPoint) override;
    Command* Drop(void* payload, POINT rowPoint, POINT startPoint) override;
};
