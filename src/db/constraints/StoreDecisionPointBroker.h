#pragma once

#include "core/framework/ModelForward.h"
#include "db/constraints/DBDecisionPoint.h"
#include "db/framework/ObjectBroker.h"

// Writes and deletes decision point rows; runs its side's creation statements first.
template <class TimeT> class StoreDecisionPointBroker : public ObjectBroker<DBDecisionPoint<TimeT>>
{
public:
    StoreDecisionPointBroker();
    int Error(int code, const char* text) override;
    DBDecisionPoint<TimeT>* RowRecord() override { return &record; }

    DBDecisionPoint<TimeT> record;

private:
    int creating_ = 0;
};

extern template class StoreDecisionPointBroker<Time>;
extern template class StoreDecisionPointBroker<TimeSpan>;
