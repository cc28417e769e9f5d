/*
 * Loads activities with their requirements into a plan or template schema. The constructor makes
 * sure the tables exist, binds the result columns to member fields and runs the given select;
 * CreateIt then turns the bound values of a row into an item on its task's row and a requirement
 * on that item. The lookups, project list and requirement index belong to the caller and must
 * outlive the broker's work.
 */
#include "db/GetActivitiesBroker.h"

#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/ProjectList.h"
#include "core/Requirement.h"
#include "core/Task.h"
#include "db/ActivityTables.h"
#include "db/LoadProgress.h"
#include "db/LoadedItemPlacement.h"
#include "db/SimpleBuffer.h"

namespace
{

// Searches the activities of every project in turn and returns the first match. Id 0 stands for no
// activity.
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
    // While the flag is set, Error answers 0, so creation statements that fail on existing tables
    // do not stop the load. It must be cleared before Select, whose errors have to be reported.
    creating_ = 1;
    if constexpr (std::is_same_v<TimeT, Time>)
        CreatePlanActivityTables(*this);
    else
        CreateTemplateActivityTables(*this);
    creating_ = 0;
    // Columns are bound by position, so this order has to match the column order of the select
    // passed in.
    BindResult(&itemId_);
    BindResult(&taskId_);
    BindResult(&fra_);
    BindResult(&til_);
    BindResult(&info_);
    BindResult(&requirementId_);
    BindResult(&entryId_);
    Select(sql);
}

template <class TimeT> int GetActivitiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

// A row whose period, task, schema row or item cannot be had is skipped without an error, and
// nothing is added for it.
template <class TimeT> void GetActivitiesBroker<TimeT>::CreateIt()
{
    Range<TimeT> period;
    if (!loaded_item::ReadPeriod(fra_, til_, period)) return;
    Task* task = loaded_item::FindRowObject(*tasks_, taskId_, loaded_item::KeyTime(period));
    if (!task) return;
    PlanSchemaRow<Task, Resource, TimeT>* row = schema_->FindRow(task);
    if (!row) return;
    // The item is looked up by its id in items_, since one activity with several requirements
    // comes as several rows.
    ItemT* item = loaded_item::PlaceOnce(items_, itemId_, *row, period);
    if (!item) return;
    ProjectActivity<TimeT>* activity = FindProjectActivityById(*projects_, info_);
    ResourceRequirement* entry = nullptr;
    // The entry is sought in the project activity's own requirements when there is an activity,
    // otherwise among those of the task's type. An entry id of 0, or one not found, leaves the
    // entry null.
    if (entryId_ != 0)
        entry = FindRequirementEntryById(activity ? activity->RequirementsRef() : task->GetTypeEntries(),
                                         entryId_);
    auto* requirement =
        new Requirement<Task, Resource, TimeT>(item, period, entry, static_cast<int>(requirementId_));
    // The requirement hangs on its item and is also indexed by id; a later row with the same id
    // would replace the index entry.
    item->GetRequirements().Append(requirement);
    (*requirements_)[requirementId_] = requirement;
    // The first activity found for an item stays; later rows of the same item do not change it.
    if (activity && !item->GetProjectActivity()) item->SetProjectActivity(activity);
    AdvanceRowLoadProgress(period.From());
}

template class GetActivitiesBroker<Time>;
template class GetActivitiesBroker<TimeSpan>;
