/*
 * Menu entry that adds a decision point to the activity behind a decision point server. Execute
 * first makes sure the points are shown, then runs the dialog on an empty point and hands the
 * accepted one to DoCommand.
 */
#include "graphics/MenuCreateDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "core/UndoRegistry.h"
#include "dialogs/PlanEditDecisionPointDialog.h"
#include "dialogs/TemplateEditDecisionPointDialog.h"
#include "graphics/AddDecisionPointCommand.h"
#include "graphics/DecisionPointEvents.h"
#include "graphics/DecisionPointServer.h"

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
        // This call is a toggle, so it must stay behind the test: with the points already shown it
        // would hide them.
        target_->ToggleDecisionPoints();
        PublishDecisionPointsShown(*target_);
    }
    auto point = DecisionPoint<TimeT>::DecisionPointEmpty(target_->GetProjectActivity());
    // Ownership passes to the command only on acceptance; a cancelled point is freed with the
    // local.
    if (RunEditDecisionPointDialog(point.get()))
        DoCommand(new AddDecisionPointCommand<TimeT>(point.release()));
}

template class MenuCreateDecisionPointCommand<Time>;
template class MenuCreateDecisionPointCommand<TimeSpan>;
