#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Rebuilds the unavailable stretches of one task row under a view's root picture, at
// construction: one grey rectangle per stored period, under the bars.
class MarkIndisposible : public Visitor
{
public:
    MarkIndisposible(Graphic* root, PlanInstance* plan, Task* task);
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    // The row key of the rebuilt row picture; -1 when the view shows no picture of the row.
    int GetResultKey() const { return resultKey_; }

private:
    PlanInstance* plan_; // not owned
    Task* task_;         // not owned
    int resultKey_ = -1;
};

// Runs MarkIndisposible over the root picture and answers its result key.
int RebuildNotDisposibleGraphics(Graphic* root, PlanInstance* plan, Task* task);
