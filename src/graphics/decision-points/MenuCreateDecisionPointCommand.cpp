/*
 * Leads from the menu entry to a recorded new point: it makes the bar show its points, runs the
 * dialog on an empty scratch point and on OK passes that point to an add command.
 */
#include "graphics/decision-points/MenuCreateDecisionPointCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/AddDecisionPointCommand.h"
#include "graphics/decision-points/DecisionPointEvents.h"
#include "graphics/decision-points/DecisionPointServer.h"
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"
#include "graphics/decision-points/TemplateEditDecisionPointDialog.h"

template <class TimeT>
MenuCreateDecisionPointCommand<TimeT>::MenuCreateDecisionPointCommand(DecisionPointServer<TimeT>* target,
                                                                      int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Create decision point..."), target_(target)
{
}

template <class TimeT> void MenuCreateDecisionPointCommand<TimeT>::Execute()
{
    // The points stay shown even when the dialog is cancelled.
    if (!target_->ShowsDecisionPoints()) {
        // The call flips the state, so without the test above it would hide points that are
        // already shown.
        target_->ToggleDecisionPoints();
        PublishDecisionPointsShown(*target_);
    }
    // The smart pointer frees the scratch point on Cancel; on OK, release gives it up to the add
    // command.
    auto point = DecisionPoint<TimeT>::DecisionPointEmpty(target_->GetProjectActivity());
    if (RunEditDecisionPointDialog(point.get()))
        DoCommand(new AddDecisionPointCommand<TimeT>(point.release()));
}

template class MenuCreateDecisionPointCommand<Time>;
template class MenuCreateDecisionPointCommand<TimeSpan>;
