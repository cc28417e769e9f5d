#include "db/constraints/DBGetRelativeConstraintBroker.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "db/constraints/ConstraintTables.h"
#include "db/framework/SimpleBuffer.h"

namespace
{
template <class TimeT> ProjectActivity<TimeT>* FindActivity(Project<TimeT>& project, int id)
{
    for (ProjectActivity<TimeT>* activity : project.GetActivities())
        if (activity->GetId() == id) return activity;
    return nullptr;
}
} // namespace

template <class TimeT>
DBGetRelativeConstraintBroker<TimeT>::DBGetRelativeConstraintBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list)
{
    creating_ = 1;
    CreateRelativeConstraintTable<TimeT>(*this);
    creating_ = 0;
    BindResult(&id_);
    BindResult(&project_);
    BindResult(&lhs_);
    BindResult(&rhs_);
    BindResult(&earliest_);
    BindResult(&latest_);
    Select(sql);
}

template <class TimeT> int DBGetRelativeConstraintBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetRelativeConstraintBroker<TimeT>::CreateIt()
{
    Project<TimeT>* project = nullptr;
    for (Project<TimeT>* candidate : *list_)
        if (candidate->GetId() == static_cast<int>(project_)) {
            project = candidate;
            break;
        }
    if (!project) return;
    ProjectActivity<TimeT>* lhs = FindActivity(*project, static_cast<int>(lhs_));
    ProjectActivity<TimeT>* rhs = FindActivity(*project, static_cast<int>(rhs_));
    if (!lhs || !rhs) return;
    // The gaps are signed; they arrive as the bits of an unsigned column.
    project->AddRelativeConstraint(new RelativeConstraint<TimeT>(
        static_cast<int>(id_), lhs, rhs, static_cast<int>(earliest_), static_cast<int>(latest_)));
}

template class DBGetRelativeConstraintBroker<Time>;
template class DBGetRelativeConstraintBroker<TimeSpan>;
