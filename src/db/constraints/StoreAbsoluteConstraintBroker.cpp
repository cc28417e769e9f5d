/*
 * Prepares a broker that writes absolute constraint rows. The constructor first creates the table
 * if needed, then ties column names to the fields of the record, so the table exists before any
 * row is written.
 */
#include "db/constraints/StoreAbsoluteConstraintBroker.h"

#include "db/constraints/ConstraintTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

template <class TimeT>
StoreAbsoluteConstraintBroker<TimeT>::StoreAbsoluteConstraintBroker(const char* table,
                                                                    ProjectList<TimeT>* list)
    : ObjectBroker<DBAbsoluteConstraint<TimeT>>(table), list_(list)
{
    RunCreation(*this, creating_, CreateAbsoluteConstraintTable<TimeT>);
    using R = DBAbsoluteConstraint<TimeT>;
    BindMember("id", &R::id, 1);
    BindMember("activity", &R::activity);
    BindMember("earliest", &R::earliest);
    BindMember("latest", &R::latest);
}

template <class TimeT> int StoreAbsoluteConstraintBroker<TimeT>::Error(int code, const char* text)
{
    // Mutes failures only during creation, when an existing table is expected; later errors go to
    // the base class.
    return creating_ ? 0 : ObjectBroker<DBAbsoluteConstraint<TimeT>>::Error(code, text);
}

template class StoreAbsoluteConstraintBroker<Time>;
template class StoreAbsoluteConstraintBroker<TimeSpan>;
