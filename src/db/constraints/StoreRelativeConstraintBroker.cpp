/*
 * Prepares a broker that writes relative constraint rows. The constructor creates the table with
 * errors muted, then binds six columns to the record by name, so a change to the row struct or the
 * table must be repeated here.
 */
#include "db/constraints/StoreRelativeConstraintBroker.h"

#include "db/constraints/ConstraintTables.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

template <class TimeT>
StoreRelativeConstraintBroker<TimeT>::StoreRelativeConstraintBroker(const char* table,
                                                                    ProjectList<TimeT>* list)
    : ObjectBroker<DBRelativeConstraint<TimeT>>(table), list_(list)
{
    RunCreation(*this, creating_, CreateRelativeConstraintTable<TimeT>);
    using R = DBRelativeConstraint<TimeT>;
    BindMember("id", &R::id, 1);
    BindMember("project", &R::project);
    BindMember("lhs", &R::lhs);
    BindMember("rhs", &R::rhs);
    BindMember("earliest", &R::earliest);
    BindMember("latest", &R::latest);
}

template <class TimeT> int StoreRelativeConstraintBroker<TimeT>::Error(int code, const char* text)
{
    // Outside creation the flag is 0, and a failed insert, update or delete is handled by the base
    // class.
    return creating_ ? 0 : ObjectBroker<DBRelativeConstraint<TimeT>>::Error(code, text);
}

template class StoreRelativeConstraintBroker<Time>;
template class StoreRelativeConstraintBroker<TimeSpan>;
