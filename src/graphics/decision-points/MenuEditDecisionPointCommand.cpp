#include "graphics/decision-points/MenuEditDecisionPointCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/EditDecisionPointCommand.h"
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"
#include "graphics/decision-points/TemplateEditDecisionPointDialog.h"

template <class TimeT>
MenuEditDecisionPointCommand<TimeT>::MenuEditDecisionPointCommand(DecisionPoint<TimeT>* point, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Edit decisionPoint..."), point_(point)
{
}

template <class TimeT> void MenuEditDecisionPointCommand<TimeT>::Execute()
{
    auto copy = DecisionPoint<TimeT>::DecisionPointEmpty(point_->GetActivity());
    static_cast<Range<Day<TimeSpan>>&>(*copy) = *point_;
    copy->TextRef() = point_->TextRef();
    // The copy shows the point's id while the dialog runs and gives it up before it is handed on or
    // freed, so that its end records no deletion.
    copy->IdRef() = point_->GetId();
    const int ok = RunEditDecisionPointDialog(copy.get(), point_);
    copy->IdRef() = 0;
    if (ok) DoCommand(new EditDecisionPointCommand<TimeT>(point_, copy.release()));
}

template class MenuEditDecisionPointCommand<Time>;
template class MenuEditDecisionPointCommand<TimeSpan>;
