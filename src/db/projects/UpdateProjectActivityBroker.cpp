/*
 * Binds only the id, the period and the size, so that title, site, task and progress of a stored
 * activity stay outside what this broker handles.
 */
#include "db/projects/UpdateProjectActivityBroker.h"

#include "db/framework/MemberBuffer.h"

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

template class UpdateProjectActivityBroker<Time>;
template class UpdateProjectActivityBroker<TimeSpan>;
