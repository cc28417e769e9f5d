/*
 * Binds all thirteen columns of a project-activity table to the record, for a table named by the
 * caller. One template serves plans with Time and templates with TimeSpan.
 */
#include "db/projects/StoreProjectActivityBroker.h"

#include "db/framework/MemberBuffer.h"

template <class TimeT>
StoreProjectActivityBroker<TimeT>::StoreProjectActivityBroker(const char* table)
    : ObjectBroker<DBProjectActivity<TimeT>>(table)
{
    using Row = DBProjectActivity<TimeT>;
    BindMember("id", &Row::id, 1);
    BindMember("project", &Row::project);
    BindMember("title", &Row::title);
    BindMember("site", &Row::site);
    BindMember("fra", &Row::fra);
    BindMember("til", &Row::til);
    BindMember("sz", &Row::sz);
    BindMember("task", &Row::task);
    BindMember("progressFrom", &Row::progressFrom);
    BindMember("progressTo", &Row::progressTo);
    BindMember("progress", &Row::progress);
    BindMember("progressDate", &Row::progressDate);
    BindMember("fixed", &Row::fixed);
}

// The constructor's body is visible only here, so another time type needs its own line here and in
// the header.
template class StoreProjectActivityBroker<Time>;
template class StoreProjectActivityBroker<TimeSpan>;
