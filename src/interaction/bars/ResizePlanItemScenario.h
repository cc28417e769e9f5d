#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/ResizeScenarioBase.h"

template <class Row, class Other, class TimeT> class PlanItem;

// Drags the start or the end of a whole plan item; the release gives the item its new period as
// one undo step, unless it would be left shorter than one time slice.
template <class Row, class Other, class TimeT> class ResizePlanItemScenario : public ResizeScenarioBase
{
public:
    ResizePlanItemScenario(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic, int x,
                           int y, PlanItem<Row, Other, TimeT>* item)
        : ResizeScenarioBase(view, activation, graphic, x, y), item_(item)
    {
    }

    PlanItem<Row, Other, TimeT>* GetItem() const { return item_; }

protected:
    void Commit(int startOffset, int endOffset) override;

private:
    PlanItem<Row, Other, TimeT>* item_; // not owned
};

extern template class ResizePlanItemScenario<Task, Resource, Time>;
extern template class ResizePlanItemScenario<Resource, Task, Time>;
extern template class ResizePlanItemScenario<Task, Resource, TimeSpan>;
extern template class ResizePlanItemScenario<Resource, Task, TimeSpan>;
