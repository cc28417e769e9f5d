#include "db/plan-items/GetActivitiesBroker.h"

#include "core/plan/Requirement.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SimpleBuffer.h"
#include "db/plan-items/ActivityTables.h"
#include "db/plan-items/LoadedItemPlacement.h"

namespace
{

template <class TimeT>
ProjectActivity<TimeT>* FindProjectActivityById(ProjectList<TimeT>& projects, unsigned id)
{
    if (id == 0) return nullptr;
    for (Project<TimeT>* project : projects)
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            if (static_cast<unsigned>(activity->GetId()) == id) return activity;
    return nullptr;
}

ResourceRequirement* FindRequirementEntryById(const ResourceRequirementList& entries, unsigned id)
{
    for (const auto& entry : entries)
        if (entry->GetId() == id) return entry.get();
    return nullptr;
}

} // namespace

template <class TimeT>
GetActivitiesBroker<TimeT>::GetActivitiesBroker(PlanSchema<Task, Resource, TimeT>* schema,
                                                const TaskLookup* tasks,
                                                RequirementsById<Task, Resource, TimeT>* requirements,
                                                ProjectList<TimeT>* projects, const char* sql)
    : schema_(schema), tasks_(tasks), requirements_(requirements), projects_(projects)
{
    RunCreationFor<TimeT>(*this, creating_, CreatePlanActivityTables, CreateTemplateActivityTables);
    BindResults(&itemId_, &taskId_, &fra_, &til_, &info_, &requirementId_, &entryId_);
    Select(sql);
}

template <class TimeT> int GetActivitiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void GetActivitiesBroker<TimeT>::CreateIt()
{
    Range<TimeT> period;
    Task* task = nullptr;
    ItemT* item =
        loaded_item::PlaceLoadedItem(fra_, til_, *tasks_, taskId_, *schema_, items_, itemId_, period, task);
    if (!item) return;
    ProjectActivity<TimeT>* activity = FindProjectActivityById(*projects_, info_);
    ResourceRequirement* entry = nullptr;
    if (entryId_ != 0)
        entry = FindRequirementEntryById(activity ? activity->RequirementsRef() : task->GetTypeEntries(),
                                         entryId_);
    auto* requirement =
        new Requirement<Task, Resource, TimeT>(item, period, entry, static_cast<int>(requirementId_));
    item->GetRequirements().Append(requirement);
    (*requirements_)[requirementId_] = requirement;
    if (activity && !item->GetProjectActivity()) item->SetProjectActivity(activity);
    AdvanceRowLoadProgress(period.From());
}

template class GetActivitiesBroker<Time>;
template class GetActivitiesBroker<TimeSpan>;
