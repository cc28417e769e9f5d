#pragma once

#include "core/framework/ModelForward.h"

// What the decision-point entries, markers and flags ask of a project-activity bar.
template <class TimeT> class DecisionPointServer
{
public:
    virtual ~DecisionPointServer() = default;
    // Nonzero while the bar shows the decision points of its activity.
    virtual int ShowsDecisionPoints() const = 0;
    virtual void ToggleDecisionPoints() = 0;
    virtual ProjectActivity<TimeT>* GetProjectActivity() const = 0;
};
