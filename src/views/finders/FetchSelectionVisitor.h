#pragma once

#include "views/finders/SelectionVisitor.h"

#include <vector>

// Collects the selected rows in grid order.
class FetchSelectionVisitor : public SelectionVisitor
{
public:
    explicit FetchSelectionVisitor(std::vector<PlanItemRep*>& rows) : rows_(rows) {}
    int Visit(PlanItemRep* rep) override
    {
        rows_.push_back(rep);
        return 1;
    }

private:
    std::vector<PlanItemRep*>& rows_; // not owned, nor are the rows
};
