#pragma once

#include "controls/GridDrawingPolicy.h"
#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"

#include <map>

// The shared policies by resolution in days, made on first request and owned until the cleanup.
class GridDrawingPolicyManager : public Singelton<GridDrawingPolicyManager>, public CleanupClient
{
public:
    static GridDrawingPolicyManager& Instance();
    GridDrawingPolicy* Get(int days);
    void Cleanup() override;

    GridDrawingPolicyManager() = default;
    ~GridDrawingPolicyManager();

private:
    std::map<int, GridDrawingPolicy*> policies_;
};

// The shared policy of a resolution; none for a resolution other than 1, 7, 28 or 91 days.
GridDrawingPolicy* GetGridDrawingPolicy(int days);
// A new policy for the resolution, owned by the caller; none for any other resolution.
GridDrawingPolicy* CreateGridDrawingPolicy(int days);
