/*
 * Turns fetched relative constraint rows into RelativeConstraint objects owned by a loaded
 * project. The constructor creates the table with its errors muted, binds the row members and runs
 * the query; CreateIt then checks one row, finds its project, finds both activities inside that
 * project and adds the constraint. Projects and activities must therefore be in the list before
 * this reader is constructed.
 */
#include "db/constraints/DBGetRelativeConstraintBroker.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "db/constraints/ConstraintTables.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"

#include <string>
#include <type_traits>

namespace
{
// Searches one project from the front and gives null when no activity has the id, which the caller
// has to test.
template <class TimeT> ProjectActivity<TimeT>* FindActivity(Project<TimeT>& project, int id)
{
    for (ProjectActivity<TimeT>* activity : project.GetActivities())
        if (activity->GetId() == id) return activity;
    return nullptr;
}
} // namespace

template <class TimeT>
DBGetRelativeConstraintBroker<TimeT>::DBGetRelativeConstraintBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list), ids_(std::is_same_v<TimeT, Time> ? "PlanRelativeConstraint" : "TemplateRelativeConstraint")
{
    creating_ = 1;
    CreateRelativeConstraintTable<TimeT>(*this);
    creating_ = 0;
    // The binds follow the select's columns: id, project, lhs, rhs, earliest, latest.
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
    const char* table = std::is_same_v<TimeT, Time> ? "PlanRelativeConstraint" : "TemplateRelativeConstraint";
    if (LeftOut(table, FetchedInteger(0), IdFault(FetchedInteger(0))) || !ids_.First(id_) ||
        !read_.insert(id_).second)
        return;
    std::string fault =
        NumberFault("earliest gap in days", earliest_, -LargestConstraintGap, LargestConstraintGap);
    // The second gap is tested only if the first passed, so a row reports one fault at most.
    if (fault.empty())
        fault = NumberFault("latest gap in days", latest_, -LargestConstraintGap, LargestConstraintGap);
    if (LeftOut(table, id_, fault)) return;
    Project<TimeT>* project = nullptr;
    for (Project<TimeT>* candidate : *list_)
        if (candidate->GetId() == static_cast<int>(project_)) {
            project = candidate;
            break;
        }
    if (!project) {
        LeftOut(table, id_, "its project " + std::to_string(project_) + " was not read");
        return;
    }
    // Both ends are sought in the constraint's own project, so a row that links activities of two
    // projects is left out.
    ProjectActivity<TimeT>* lhs = FindActivity(*project, static_cast<int>(lhs_));
    ProjectActivity<TimeT>* rhs = FindActivity(*project, static_cast<int>(rhs_));
    if (!lhs || !rhs) {
        // One id is named even if both are missing: with lhs_ 4 and rhs_ 9, the text names 9 if
        // only 4 was found, otherwise 4.
        LeftOut(table, id_,
                "its activity " + std::to_string(lhs ? rhs_ : lhs_) + " was not read with its project");
        return;
    }
    project->AddRelativeConstraint(
        new RelativeConstraint<TimeT>(static_cast<int>(id_), lhs, rhs, earliest_, latest_));
}

template class DBGetRelativeConstraintBroker<Time>;
template class DBGetRelativeConstraintBroker<TimeSpan>;
