#pragma once

#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"
#include "core/plan/PlanID.h"

#include <map>
#include <memory>
#include <utility>

// The plan rows read at start-up, owned, in ascending id order. The open plan points into it.
class PlanIDMap : public Singelton<PlanIDMap>, public CleanupClient
{
public:
    using Key = std::pair<int, int>;
    using Map = std::map<Key, std::unique_ptr<PlanID>>;

    PlanIDMap() = default;
    ~PlanIDMap();

    // Stored under (id, id). A key already taken refuses the row: it is deleted and none given.
    PlanID* Insert(std::unique_ptr<PlanID> plan);
    PlanID* Find(int id) const;
    // Takes the row out; the caller owns it. None when it is not in the map.
    [[nodiscard]] std::unique_ptr<PlanID> Remove(const PlanID* plan);
    void DeleteAll();
    void Cleanup() override { DeleteAll(); }

    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    // The id of the last row, 0 when there is none.
    int LargestId() const { return map_.empty() ? 0 : map_.rbegin()->first.first; }

private:
    Map map_;
};

PlanIDMap& GetPlanIDMap();
