#include "db/projects/ProjectActivityRequirementBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SimpleBuffer.h"
#include "db/projects/ProjectRequirementTables.h"

template <class TimeT>
ProjectActivityRequirementBroker<TimeT>::ProjectActivityRequirementBroker(ProjectList<TimeT>* list,
                                                                          const char* sql)
    : list_(list)
{
    creating_ = 1;
    CreateProjectRequirementTables<TimeT>(*this);
    creating_ = 0;
    BindResult(&requirement_);
    BindResult(&activity_);
    BindResult(&text_);
    BindResult(&priority_);
    BindResult(&qualification_);
    Select(sql);
}

template <class TimeT> int ProjectActivityRequirementBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void ProjectActivityRequirementBroker<TimeT>::CreateIt()
{
    ProjectActivity<TimeT>* activity = nullptr;
    for (Project<TimeT>* project : *list_) {
        for (ProjectActivity<TimeT>* candidate : project->GetActivities())
            if (candidate->GetId() == static_cast<int>(activity_)) {
                activity = candidate;
                break;
            }
        if (activity) break;
    }
    if (!activity) return;
    ResourceRequirementList& requirements = activity->RequirementsRef();
    ResourceRequirement* requirement = nullptr;
    for (const auto& candidate : requirements)
        if (candidate->GetId() == requirement_) requirement = candidate.get();
    if (!requirement) {
        requirements.push_back(std::make_unique<ResourceRequirement>(requirement_, text_));
        requirement = requirements.back().get();
    }
    // A requirement without accepted competences comes with an empty competence column.
    if (qualification_ == 0) return;
    if (Qualification* qualification = QualificationList->FindById(static_cast<int>(qualification_)))
        requirement->GetAccepted().push_back(qualification);
}

template class ProjectActivityRequirementBroker<Time>;
template class ProjectActivityRequirementBroker<TimeSpan>;
