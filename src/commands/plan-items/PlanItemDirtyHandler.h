#pragma once

#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/plan/PlanItem.h"

// The dirty snapshot of one plan item that a command moves, together with the item it was taken of.
template <class Row, class Other, class TimeT> class PlanItemDirtyHandler : public DirtyHandler
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    explicit PlanItemDirtyHandler(ItemT* item) : DirtyHandler(*item), item_(item) {}

    ItemT* GetItem() const { return item_; }

private:
    ItemT* item_;
};
