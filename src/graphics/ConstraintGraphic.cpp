/*
 * Tells whether a line's constraint is violated and finds the rectangles of the two bars it joins;
 * a line without a constraint answers false to both.
 */
#include "graphics/ConstraintGraphic.h"

#include "core/RelativeConstraint.h"
#include "graphics/DoCalculateRectOf.h"

template <class TimeT> bool ConstraintGraphic<TimeT>::IsViolated() const
{
    // The call needs somewhere to put the gap, but only its yes or no is used.
    int gap = 0;
    return constraint_ && constraint_->CountGapDays(gap);
}

template <class TimeT> bool ConstraintGraphic<TimeT>::FindBarRects(Graphic* root, RECT& lhs, RECT& rhs)
{
    if (!constraint_) return false;
    DoCalculateRectOf first(GetView(), constraint_->GetLhs(), lhs);
    DoCalculateRectOf second(GetView(), constraint_->GetRhs(), rhs);
    // The second walk is skipped when the first bar is not found, so the rectangles are meaningful
    // only when the answer is true.
    return root->AcceptAll(&first) && root->AcceptAll(&second);
}

template class ConstraintGraphic<Time>;
template class ConstraintGraphic<TimeSpan>;
