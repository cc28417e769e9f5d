#pragma once

#include "core/ModelForward.h"

// What a project-activity bar offers the menus that show, hide and create its decision points.
template <class TimeT> class DecisionPointServer
{
public:
    virtual ~DecisionPointServer() = default;
    // Nonzero while the bar shows the decision points of its activity.
    virtual int ShowsDecisionPoints() const = 0;
    virtual void ToggleDecisionPoints() = 0;
    virtual ProjectActivity<TimeT>* GetProjectActivity() const = 0;
};
