#pragma once

#include "controls/PlanGridItemFunctor.h"

class StructureVisitor;

// Hands a structure visitor to every row's behaviour in the grid's row order; never stops the walk.
// Rep is the row representation the grid holds as row data: it answers its behaviour, which lets the
// visitor visit the row's task or resource.
template <class Rep> class VisitStructure : public PlanGridItemFunctor
{
public:
    explicit VisitStructure(StructureVisitor& visitor) : visitor_(visitor) {}

    int operator()(LPARAM data) override
    {
        reinterpret_cast<Rep*>(data)->GetBehaviour()->VisitItem(visitor_);
        return 0;
    }

private:
    StructureVisitor& visitor_; // not owned
};
