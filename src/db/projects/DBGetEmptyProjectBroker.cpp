/*
 * Makes projects without activities from plan project rows. The constructor binds the columns, and
 * CreateIt handles one row: it checks the id, passes over projects the list already holds, checks
 * numbers and texts, and only then creates and appends the project.
 */
#include "db/projects/DBGetEmptyProjectBroker.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/projects/DBGetProjectBroker.h"
#include "db/projects/OddProjectColumns.h"

DBGetEmptyProjectBroker::DBGetEmptyProjectBroker(Plan<Time>* plan, ProjectList<Time>* list)
    : plan_(plan), list_(list), ids_("PlanProject")
{
    // The order of these calls gives the column numbers used in CreateIt: 0 is the id, 5 the
    // man-days and 6 the planned days.
    BindResult(&projectId_);
    BindResult(&shortTitle_);
    BindResult(&title_);
    BindResult(&site_);
    BindResult(&color_);
    BindResult(&manDays_);
    BindResult(&plannedDays_);
    BindResult(&startAt_);
}

void DBGetEmptyProjectBroker::CreateIt()
{
    const int id = static_cast<int>(projectId_);
    // The id as stored, for the message: the bound one holds what fits it.
    const std::int64_t storedId = FetchedInteger(0);
    if (LeftOut("PlanProject", storedId, IdFault(storedId)) || !ids_.First(projectId_)) return;
    // Comes before the header checks, so a project already in the list is neither changed nor
    // reported here.
    for (const Project<Time>* project : *list_)
        if (project->GetId() == id) return;
    if (LeftOut("PlanProject", projectId_, ProjectHeaderFault(FetchedInteger(5), FetchedInteger(6)))) return;
    if (LeftOut("PlanProject", projectId_,
                LongTextFault(AnyTextWasCut(), {{shortTitle_, ProjectTextCharacters},
                                                {title_, ProjectTextCharacters},
                                                {site_, ProjectTextCharacters}})))
        return;
    // Created after the last check, so no early return has to clean up a project.
    auto* project = new Project<Time>(plan_, list_, id, shortTitle_, title_, site_, static_cast<int>(color_),
                                      manDays_, plannedDays_, startAt_);
    list_->Append(project);
    KeepOddProjectColumns(*this, "PlanProject", storedId, *project);
}
