#pragma once

#include "dragdrop/PlanItemRep.h"

class IPlanView;

// The representation comes first (it enters the view's rows), then the behaviour made for it,
// which the representation then owns.
template <class Behaviour, class... Args> PlanItemRep* PairRowBehaviour(IPlanView* view, Args... args)
{
    auto* rep = new PlanItemRep(view);
    rep->SetBehaviour(new Behaviour(view, rep, args...));
    return rep;
}
