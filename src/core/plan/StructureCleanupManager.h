#pragma once

#include "core/framework/IdList.h"

// What a structure keeps for the next save of the items that disappear from it: the ids of
// destroyed tasks and of destroyed unavailable periods.
class StructureCleanupManager
{
public:
    // Marks a task to the manager.
    class Item
    {
    };
    // Marks an unavailable period to the manager.
    class ItemPeriode
    {
    };

    virtual ~StructureCleanupManager() = default;
    // The argument only tells which list is wanted.
    virtual IdList& GetDeletedPeriodIds(ItemPeriode* periode) = 0;
    virtual IdList& GetDeletedItemIds(Item* item) = 0;
};
