/*
 * Flips the bar's display of its points and then announces the change.
 */
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"

#include "graphics/decision-points/DecisionPointEvents.h"
#include "graphics/decision-points/DecisionPointServer.h"

// The caption is fixed at construction from the state at that moment, so an entry kept across a
// toggle would name the wrong action.
template <class TimeT>
MenuToggleShowDecisionPointsCommand<TimeT>::MenuToggleShowDecisionPointsCommand(
    DecisionPointServer<TimeT>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position),
                       target->ShowsDecisionPoints() ? "Hide decision points" : "Show decision points"),
      target_(target)
{
}

template <class TimeT> void MenuToggleShowDecisionPointsCommand<TimeT>::Execute()
{
    // The flip comes first so that receivers of the notice find the new state.
    target_->ToggleDecisionPoints();
    PublishDecisionPointsShown(*target_);
}

template class MenuToggleShowDecisionPointsCommand<Time>;
template class MenuToggleShowDecisionPointsCommand<TimeSpan>;
