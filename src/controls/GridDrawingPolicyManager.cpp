/*
 * Keeps one policy per resolution for all callers. GetGridDrawingPolicy goes through the single
 * manager, which looks in its map and calls CreateGridDrawingPolicy only on a miss. Callers must
 * not delete a policy they got this way, nor use it after Cleanup.
 */
#include "controls/GridDrawingPolicyManager.h"

#include "controls/DayGridDrawingPolicy.h"
#include "controls/MonthGridDrawingPolicy.h"
#include "controls/QuaterGridDrawingPolicy.h"
#include "controls/WeekGridDrawingPolicy.h"

GridDrawingPolicyManager& GridDrawingPolicyManager::Instance()
{
    static GridDrawingPolicyManager manager;
    return manager;
}

GridDrawingPolicyManager::~GridDrawingPolicyManager()
{
    Cleanup();
}

GridDrawingPolicy* GridDrawingPolicyManager::Get(int days)
{
    auto found = policies_.find(days);
    if (found != policies_.end()) return found->second;
    GridDrawingPolicy* policy = CreateGridDrawingPolicy(days);
    // An unsupported resolution answers null and leaves no entry in the map.
    if (policy) policies_[days] = policy;
    return policy;
}

void GridDrawingPolicyManager::Cleanup()
{
    for (auto& entry : policies_)
        delete entry.second;
    // Emptying the map lets the destructor call Cleanup again without deleting twice, and a later
    // Get makes new policies.
    policies_.clear();
}

GridDrawingPolicy* GetGridDrawingPolicy(int days)
{
    return GridDrawingPolicyManager::Instance().Get(days);
}

GridDrawingPolicy* CreateGridDrawingPolicy(int days)
{
    switch (days) {
    case 1:
        return new DayGridDrawingPolicy;
    case 7:
        return new WeekGridDrawingPolicy;
    case 28:
        return new MonthGridDrawingPolicy;
    case 91:
        return new QuaterGridDrawingPolicy;
    default:
        return nullptr;
    }
}
