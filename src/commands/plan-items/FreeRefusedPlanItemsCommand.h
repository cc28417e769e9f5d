#pragma once

#include "commands/plan-items/RefusedPlanItems.h"
#include "core/framework/Command.h"

#include <utility>

// Carries the bars a gesture could not put back past the command the gesture posted before it,
// which may still name them: posted after that one, it runs after it, changes nothing (it is never
// recorded) and frees the bars as it goes.
template <class TimeT> class FreeRefusedPlanItemsCommand : public Command
{
public:
    FreeRefusedPlanItemsCommand(PlanKey planKey, RefusedPlanItems<TimeT>&& refused)
        : Command(planKey), refused_(std::move(refused))
    {
    }

    int Do() override { return 0; }

private:
    RefusedPlanItems<TimeT> refused_;
};
