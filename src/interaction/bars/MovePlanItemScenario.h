#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/MoveScenarioBase.h"

template <class Row, class Other, class TimeT> class PlanItem;

// Moves a whole plan item in time. The assigned pieces the item pushes on its way move along with
// their counterparts, in the same undo step as the item, so that every assigned piece stays inside
// its item.
template <class Row, class Other, class TimeT> class MovePlanItemScenario : public MoveScenarioBase
{
public:
    MovePlanItemScenario(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic,
                         PlanItem<Row, Other, TimeT>* item)
        : MoveScenarioBase(view, activation, graphic), item_(item)
    {
    }

    PlanItem<Row, Other, TimeT>* GetItem() const { return item_; }

protected:
    void Commit(int offset) override;

private:
    PlanItem<Row, Other, TimeT>* item_; // not owned
};

extern template class MovePlanItemScenario<Task, Resource, Time>;
extern template class MovePlanItemScenario<Resource, Task, Time>;
extern template class MovePlanItemScenario<Task, Resource, TimeSpan>;
extern template class MovePlanItemScenario<Resource, Task, TimeSpan>;
