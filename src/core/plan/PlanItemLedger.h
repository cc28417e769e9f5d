#pragma once

#include <map>

// The plan items of one side that are alive, and for each how many commands or gestures hold it
// while it is off the rows. An item is owned by its row while it is on the plan and by one holder
// only while it is off the rows; the ledger is what lets that be checked after every step.
template <class ItemT> class PlanItemLedger
{
public:
    using Entries = std::map<const ItemT*, int>;

    PlanItemLedger() = default;
    PlanItemLedger(const PlanItemLedger&) = delete;
    PlanItemLedger& operator=(const PlanItemLedger&) = delete;

    // The item was made, and goes.
    void Enter(const ItemT* item) { entries_[item] = 0; }
    void Leave(const ItemT* item) { entries_.erase(item); }
    // A command or gesture took the item off the rows, and gave it up again.
    void Hold(const ItemT* item)
    {
        if (auto it = entries_.find(item); it != entries_.end()) ++it->second;
    }
    void Release(const ItemT* item)
    {
        if (auto it = entries_.find(item); it != entries_.end() && it->second > 0) --it->second;
    }

    bool IsLive(const ItemT* item) const { return entries_.count(item) != 0; }
    // How many hold the item off the rows.
    int HoldersOf(const ItemT* item) const
    {
        auto it = entries_.find(item);
        return it == entries_.end() ? 0 : it->second;
    }
    const Entries& GetEntries() const { return entries_; }

private:
    Entries entries_;
};
