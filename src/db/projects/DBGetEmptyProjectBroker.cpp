#include "db/projects/DBGetEmptyProjectBroker.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SimpleBuffer.h"

DBGetEmptyProjectBroker::DBGetEmptyProjectBroker(Plan<Time>* plan, ProjectList<Time>* list)
    : plan_(plan), list_(list)
{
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
    for (const Project<Time>* project : *list_)
        if (project->GetId() == id) return;
    list_->Append(new Project<Time>(plan_, list_, id, shortTitle_, title_, site_, static_cast<int>(color_),
                                    manDays_, plannedDays_, startAt_));
}
