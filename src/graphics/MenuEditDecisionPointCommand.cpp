#include "graphics/MenuEditDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "core/UndoRegistry.h"
#include "graphics/EditDecisionPointCommand.h"
#include "graphics/RunDecisionPointDialog.h"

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
    // freed, so that its end records no deletion. The dialog skips the point itself, not its id.
    copy->IdRef() = point_->GetId();
    const int ok = RunDecisionPointDialog(copy.get(), point_);
    copy->IdRef() = 0;
    if (ok) DoCommand(new EditDecisionPointCommand<TimeT>(point_, copy.release()));
}

template class MenuEditDecisionPointCommand<Time>;
template class MenuEditDecisionPointCommand<TimeSpan>;
