/*
 * Ties a constraint line to its model constraint: the colour follows the constraint's own answer,
 * the bar rectangles come from two walks of the graphics tree, and the menu edits or removes the
 * constraint.
 */
#include "graphics/constraints/ConstraintGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/constraints/DoCalculateRectOf.h"
#include "graphics/constraints/MenuDeleteConstraintCommand.h"
#include "graphics/constraints/MenuEditConstraintCommand.h"

template <class TimeT> bool ConstraintGraphic<TimeT>::IsViolated() const
{
    // The call needs a place for the number, but just its yes or no is used; a line without a
    // constraint counts as not violated.
    int gap = 0;
    return constraint_ && constraint_->CountGapDays(gap);
}

template <class TimeT> bool ConstraintGraphic<TimeT>::FindBarRects(Graphic* root, RECT& lhs, RECT& rhs)
{
    if (!constraint_) return false;
    DoCalculateRectOf first(GetView(), constraint_->GetLhs(), lhs);
    DoCalculateRectOf second(GetView(), constraint_->GetRhs(), rhs);
    // The second walk runs only if the first found its bar. On false, lhs may already be written,
    // so callers must go by the answer.
    return root->AcceptAll(&first) && root->AcceptAll(&second);
}

template <class TimeT> void ConstraintGraphic<TimeT>::AddMenuEntries(PopupMenuClient& client)
{
    client.Add(new MenuEditConstraintCommand<TimeT>(constraint_, 0));
    client.Add(new MenuDeleteConstraintCommand<TimeT>(constraint_, 1));
}

template <class TimeT> PopupMenuCommand* ConstraintGraphic<TimeT>::CreateDefaultMenuCommand()
{
    return new MenuEditConstraintCommand<TimeT>(constraint_, 0);
}

template class ConstraintGraphic<Time>;
template class ConstraintGraphic<TimeSpan>;
