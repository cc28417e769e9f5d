/*
 * Takes the decision point and item key from the marker at construction and keeps no pointer to
 * the marker itself, which must not be null. Begin answers 1 and changes nothing.
 */
#include "interaction/MoveDecisionPointScenario.h"

#include "graphics/DecisionPointGraphic.h"

template <class TimeT>
MoveDecisionPointScenario<TimeT>::MoveDecisionPointScenario(IPlanView* view,
                                                            ScenarioActivated* toolTipPreventer,
                                                            DecisionPointGraphic<TimeT>* marker)
    : Scenario(view, toolTipPreventer), point_(marker->GetDecisionPoint()), itemKey_(marker->GetItemKey())
{
}

template <class TimeT> int MoveDecisionPointScenario<TimeT>::Begin(UINT, int, int)
{
    return 1;
}

template class MoveDecisionPointScenario<Time>;
template class MoveDecisionPointScenario<TimeSpan>;
