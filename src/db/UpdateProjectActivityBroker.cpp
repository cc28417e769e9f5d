/*
 * Binds only id and the three columns fra, til and sz, for a table that the caller names.
 */
#include "db/UpdateProjectActivityBroker.h"

#include "db/MemberBuffer.h"

template <class TimeT>
UpdateProjectActivityBroker<TimeT>::UpdateProjectActivityBroker(const char* table)
    : ObjectBroker<DBProjectActivity<TimeT>>(table)
{
    using Row = DBProjectActivity<TimeT>;
    BindMember("id", &Row::id, 1);
    BindMember("fra", &Row::fra);
    BindMember("til", &Row::til);
    BindMember("sz", &Row::sz);
}

// The constructor's body is visible only here, so each time type in use must be instantiated in
// this place.
template class UpdateProjectActivityBroker<Time>;
template class UpdateProjectActivityBroker<TimeSpan>;
