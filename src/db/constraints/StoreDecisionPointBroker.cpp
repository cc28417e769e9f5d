/*
 * Prepares a broker that writes decision point rows to the table of its time type. Constructing it
 * runs the creation statements and then binds the record's four fields to their columns.
 */
#include "db/constraints/StoreDecisionPointBroker.h"

#include "db/constraints/DecisionPointTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

template <class TimeT>
StoreDecisionPointBroker<TimeT>::StoreDecisionPointBroker()
    : ObjectBroker<DBDecisionPoint<TimeT>>(DecisionPointTable<TimeT>())
{
    RunCreation(*this, creating_, CreateDecisionPointTable<TimeT>);
    using R = DBDecisionPoint<TimeT>;
    BindMember("id", &R::id, 1);
    BindMember("activity", &R::activity);
    BindMember("earliest", &R::earliest);
    BindMember("latest", &R::latest);
}

template <class TimeT> int StoreDecisionPointBroker<TimeT>::Error(int code, const char* text)
{
    // An already existing table raises errors during creation, and these alone are answered with
    // 0.
    return creating_ ? 0 : ObjectBroker<DBDecisionPoint<TimeT>>::Error(code, text);
}

template class StoreDecisionPointBroker<Time>;
template class StoreDecisionPointBroker<TimeSpan>;
