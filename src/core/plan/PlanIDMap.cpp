#include "core/plan/PlanIDMap.h"

PlanIDMap::~PlanIDMap() = default;

PlanID* PlanIDMap::Insert(std::unique_ptr<PlanID> plan)
{
    if (!plan) return nullptr;
    PlanID* raw = plan.get();
    // Replacing would delete a row that the list or the open plan may still point at.
    const bool inserted = map_.try_emplace(Key(raw->id, raw->id), std::move(plan)).second;
    return inserted ? raw : nullptr;
}

PlanID* PlanIDMap::Find(int id) const
{
    auto it = map_.find(Key(id, id));
    return it == map_.end() ? nullptr : it->second.get();
}

std::unique_ptr<PlanID> PlanIDMap::Remove(const PlanID* plan)
{
    for (auto it = map_.begin(); it != map_.end(); ++it) {
        if (it->second.get() != plan) continue;
        std::unique_ptr<PlanID> owned = std::move(it->second);
        map_.erase(it);
        return owned;
    }
    return nullptr;
}

void PlanIDMap::DeleteAll()
{
    map_.clear();
}

PlanIDMap& GetPlanIDMap()
{
    static PlanIDMap map;
    return map;
}
