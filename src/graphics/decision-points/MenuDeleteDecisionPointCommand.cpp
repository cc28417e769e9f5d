/*
 * Wraps the removal in a new command and runs it through DoCommand, which makes it a step that can
 * be undone.
 */
#include "graphics/decision-points/MenuDeleteDecisionPointCommand.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/decision-points/DeleteDecisionPointCommand.h"

template <class TimeT>
MenuDeleteDecisionPointCommand<TimeT>::MenuDeleteDecisionPointCommand(DecisionPoint<TimeT>* point,
                                                                      int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove decisionPoint"), point_(point)
{
}

// The stored pointer is used only when the entry is chosen, so the point must live as long as the
// menu.
template <class TimeT> void MenuDeleteDecisionPointCommand<TimeT>::Execute()
{
    DoCommand(new DeleteDecisionPointCommand<TimeT>(point_));
}

template class MenuDeleteDecisionPointCommand<Time>;
template class MenuDeleteDecisionPointCommand<TimeSpan>;
