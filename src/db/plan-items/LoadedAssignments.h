#pragma once

#include "core/plan/Assignment.h"

#include <map>
#include <memory>

// The assignments a load created, by id, until the plan takes them into their requirements.
// Those still here at the end never entered the model: their rows stay, so they leave without
// reporting their ids for deletion.
template <class Row, class Other, class TimeT> class LoadedAssignments
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;
    using Map = std::map<unsigned, std::unique_ptr<AssignmentT>>;

    LoadedAssignments() = default;
    LoadedAssignments(const LoadedAssignments&) = delete;
    LoadedAssignments& operator=(const LoadedAssignments&) = delete;
    ~LoadedAssignments() { Clear(); }

    // A later assignment of the same id replaces the earlier one, whose row is the same.
    void Put(unsigned id, std::unique_ptr<AssignmentT> assignment)
    {
        std::unique_ptr<AssignmentT>& slot = map_[id];
        Discard(std::move(slot));
        slot = std::move(assignment);
    }
    AssignmentT* Find(unsigned id) const
    {
        auto it = map_.find(id);
        return it == map_.end() ? nullptr : it->second.get();
    }
    // Hands the assignment to its new owner.
    [[nodiscard]] std::unique_ptr<AssignmentT> Take(unsigned id)
    {
        auto it = map_.find(id);
        if (it == map_.end()) return nullptr;
        std::unique_ptr<AssignmentT> taken = std::move(it->second);
        map_.erase(it);
        return taken;
    }
    Map& Entries() { return map_; }
    const Map& Entries() const { return map_; }
    std::size_t Count() const { return map_.size(); }
    void Clear()
    {
        for (auto& entry : map_)
            Discard(std::move(entry.second));
        map_.clear();
    }

private:
    static void Discard(std::unique_ptr<AssignmentT> assignment)
    {
        if (assignment) assignment->SetId(0);
    }

    Map map_;
};
