#pragma once

#include "core/ModelForward.h"
#include "interaction/Scenario.h"

template <class TimeT> class DecisionPoint;
template <class TimeT> class DecisionPointGraphic;

// The drag of a decision-point marker along its row. It keeps the marker's decision point and the
// row the marker lies in; the drag itself does not move the point yet: the gesture runs and ends
// without a change.
template <class TimeT> class MoveDecisionPointScenario : public Scenario
{
public:
    MoveDecisionPointScenario(IPlanView* view, ScenarioActivated* toolTipPreventer,
                              DecisionPointGraphic<TimeT>* marker);

    int Begin(UINT flags, int x, int y) override;

    DecisionPoint<TimeT>* GetDecisionPoint() const { return point_; }
    int GetItemKey() const { return itemKey_; }

private:
    DecisionPoint<TimeT>* point_; // not owned
    int itemKey_;
};

extern template class MoveDecisionPointScenario<Time>;
extern template class MoveDecisionPointScenario<TimeSpan>;
