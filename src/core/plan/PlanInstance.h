#pragma once

#include "core/framework/Dirty.h"

// The identity of one plan object: the root of the flag chains of everything in the plan, the
// key of its undo history and the context of its commands. The concrete plan kind supplies it.
class PlanInstance : public Dirty
{
public:
    PlanInstance() : Dirty(nullptr) {}
    PlanInstance(const PlanInstance&) = delete;
    PlanInstance& operator=(const PlanInstance&) = delete;
    ~PlanInstance() override = 0;
};
