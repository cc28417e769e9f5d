/*
 * Numbers the rows in sequence from 0 and visits those in the selection. With top 2 and bottom 3,
 * rows 2 and 3 are visited, and the count reaching 4 ends the walk.
 */
#include "views/finders/SelectionFunctor.h"

#include "dragdrop/PlanItemRep.h"
#include "views/finders/SelectionVisitor.h"
#include "views/rows/PlanItemRepBehaviour.h"

int SelectionFunctor::operator()(LPARAM data)
{
    auto* rep = reinterpret_cast<PlanItemRep*>(data);
    if (rep->GetBehaviour() && rep->GetBehaviour()->IsOutsideSequence()) return 0;
    if (count_ >= selection_.top && count_ <= selection_.bottom && !visitor_.Visit(rep)) return 1;
    ++count_;
    return count_ > selection_.bottom ? 1 : 0;
}
