#pragma once

#include "controls/PlanGridItemFunctor.h"

// Counts the rows of the row sequence that come before the row with the sought key, and stops there;
// rows whose behaviour keeps them outside the sequence do not count. When no row has the key the count
// is that of all counted rows. Rep is the row representation the grid holds as row data.
template <class Rep> class SequenceFunctor : public PlanGridItemFunctor
{
public:
    explicit SequenceFunctor(int rowKey) : rowKey_(rowKey) {}

    int operator()(LPARAM data) override
    {
        Rep* rep = reinterpret_cast<Rep*>(data);
        if (rep->GetRow() == rowKey_) return 1;
        if (!rep->GetBehaviour()->IsOutsideSequence()) ++count_;
        return 0;
    }

    int GetCount() const { return count_; }

private:
    int rowKey_;
    int count_ = 0;
};
