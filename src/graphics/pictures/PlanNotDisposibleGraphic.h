#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/pictures/RectangleGraphic.h"

class PlanPeriode;
class PopupMenuClient;

// A stretch in which a task row of a plan is not disposable: a light-grey rectangle over the full
// row height behind the bars. It neither moves nor resizes.
class PlanNotDisposibleGraphic : public RectangleGraphic
{
public:
    PlanNotDisposibleGraphic(PlanInstance* plan, Task* task, PlanPeriode* period);

    int Accept(Visitor* visitor) override;
    int GetItemKey() override { return 0; }
    ColourValue GetColour() override;
    void DrawSelf(CDC& dc) override;
    // "Remove" and "Cancel"; there is no default entry.
    void AddMenuEntries(PopupMenuClient& client);

    PlanInstance* GetPlan() const { return plan_; }
    Task* GetTask() const { return task_; }
    PlanPeriode* GetPeriod() const { return period_; }

private:
    PlanInstance* plan_;  // not owned
    Task* task_;          // not owned
    PlanPeriode* period_; // not owned
};
