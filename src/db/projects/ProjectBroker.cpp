/*
 * Maps the columns of a project row to the members of a DBProject record, after running the
 * creation statements of the plan or template project tables, whichever the time type selects.
 */
#include "db/projects/ProjectBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/projects/ProjectTables.h"

#include <type_traits>

template <class TimeT>
ProjectBroker<TimeT>::ProjectBroker(const char* table, ProjectList<TimeT>* list)
    : ObjectBroker<DBProject<TimeT>>(table), list_(list)
{
    // Error answers 0 while this is set, so a statement that fails on an existing table does not
    // stop the constructor; errors after it reach the base class.
    creating_ = 1;
    if constexpr (std::is_same_v<TimeT, Time>)
        CreatePlanProjectTables(*this);
    else
        CreateTemplateProjectTables(*this);
    creating_ = 0;
    using Row = DBProject<TimeT>;
    BindMember("id", &Row::id, 1);
    BindMember("shortTitle", &Row::shortTitle);
    BindMember("title", &Row::title);
    BindMember("site", &Row::site);
    BindMember("color", &Row::color);
    BindMember("manDays", &Row::manDays);
    BindMember("plannedDays", &Row::plannedDays);
    BindMember("startAt", &Row::startAt);
}

template <class TimeT> int ProjectBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBProject<TimeT>>::Error(code, text);
}

template class ProjectBroker<Time>;
template class ProjectBroker<TimeSpan>;
