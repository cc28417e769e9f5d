/*
 * Maps a requirement record to its three columns, after issuing the creation statements of both
 * requirement tables. The accepted competences do not pass through here; the saving code writes
 * them with SQL of its own.
 */
#include "db/projects/ProjectResourceRequirementBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/projects/ProjectRequirementTables.h"

template <class TimeT>
ProjectResourceRequirementBroker<TimeT>::ProjectResourceRequirementBroker(const char* table)
    : ObjectBroker<DBProjectResourceRequirement>(table), table_(table)
{
    creating_ = 1;
    CreateProjectRequirementTables<TimeT>(*this);
    creating_ = 0;
    BindMember("Id", &DBProjectResourceRequirement::Id, 1);
    BindMember("ProjectActivity", &DBProjectResourceRequirement::ProjectActivity);
    BindMember("Tekst", &DBProjectResourceRequirement::Tekst);
}

template <class TimeT> int ProjectResourceRequirementBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBProjectResourceRequirement>::Error(code, text);
}

// The header declares these two instantiations extern, so another time type would not link.
template class ProjectResourceRequirementBroker<Time>;
template class ProjectResourceRequirementBroker<TimeSpan>;
