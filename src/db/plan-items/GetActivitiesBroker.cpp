#include "db/plan-items/GetActivitiesBroker.h"

#include "core/plan/Requirement.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SimpleBuffer.h"
#include "db/plan-items/ActivityTables.h"
#include "db/plan-items/LoadedItemPlacement.h"
#include "db/plan-items/PlanContentNames.h"
#include "db/projects/DBGetProjectBroker.h"
#include "db/projects/LoadedActivityRegistry.h"

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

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
    items_.ReportUnplaced();
    DropActivitiesMissingItems();
}

template <class TimeT> void GetActivitiesBroker<TimeT>::DropActivitiesMissingItems()
{
    // A project activity of which a piece was left out is left out too: its save would make it
    // end where its pieces read end, and so write it over.
    std::set<ProjectActivity<TimeT>*> lost;
    for (const auto& [id, entry] : items_.Items())
        if (entry.leftOut && entry.columns.info != 0)
            if (ProjectActivity<TimeT>* activity = FindProjectActivityById(*projects_, entry.columns.info))
                lost.insert(activity);
    if (lost.empty()) return;
    for (auto* row : *schema_) {
        std::vector<TimeT> starts;
        for (const auto& [start, item] : *row)
            if (lost.count(item->GetProjectActivity())) starts.push_back(start);
        for (const TimeT& start : starts) {
            // Its rows stay: it leaves without reporting its ids for deletion.
            ItemT* item = row->Find(start);
            for (auto* requirement : item->GetRequirements()) {
                requirements_->erase(static_cast<unsigned>(requirement->GetId()));
                requirement->SetId(0);
            }
            item->ReleaseProjectActivity();
            item->SetId(0);
            row->Remove(start).reset();
        }
    }
    for (ProjectActivity<TimeT>* activity : lost) {
        LeftOut(std::is_same_v<TimeT, Time> ? "PlanProjectActivity" : "TemplateProjectActivity",
                activity->GetId(), "one of its plan items was left out");
        LoadedActivityRegistry<TimeT>().erase(activity->GetId());
        std::unique_ptr<ProjectActivity<TimeT>> dropped = activity->GetProject()->RemoveActivity(activity);
        if (dropped) dropped->IdRef() = 0;
    }
}

template <class TimeT> int GetActivitiesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void GetActivitiesBroker<TimeT>::CreateIt()
{
    const loaded_item::ItemColumns columns{{itemId_, taskId_, fra_, til_}, info_};
    // An item whose project activity is gone (removed, its rows with it) is a plain one: the
    // program leaves such items itself. One whose project activity this read left out is left out
    // with it: saved as a plain one, it would lose it.
    auto* entry = items_.Item(columns, *tasks_, *schema_, [&](const auto&) -> std::string {
        if (info_ == 0 || !IsLeftOut(ProjectActivityTable<TimeT>(), info_)) return {};
        return "its project activity " + std::to_string(info_) + " was left out";
    });
    if (!entry || !items_.NewRequirement(requirementId_)) return;
    Task* task = entry->object;
    ProjectActivity<TimeT>* activity = FindProjectActivityById(*projects_, info_);
    ResourceRequirement* requirement = nullptr;
    if (entryId_ != 0) {
        // The project activity's requirements, those of the other activities of its project (the
        // pieces of a divided activity keep the requirements of the activity they came from), or
        // its work team's.
        if (activity) requirement = FindRequirementEntryById(activity->RequirementsRef(), entryId_);
        if (activity && !requirement)
            for (ProjectActivity<TimeT>* other : activity->GetProject()->GetActivities())
                if (!requirement) requirement = FindRequirementEntryById(other->RequirementsRef(), entryId_);
        if (!requirement) requirement = FindRequirementEntryById(task->GetTypeEntries(), entryId_);
        // Saved without it, the requirement would lose its competence requirement.
        if (!requirement && LeftOut(RequirementTable<Task, TimeT>(), requirementId_,
                                    "its competence requirement " + std::to_string(entryId_) +
                                        " is neither its project activity's nor its work team's"))
            return;
    }
    ItemT* item = items_.Place(*entry, *schema_);
    if (!item) return;
    const Range<TimeT> period = entry->period;
    auto* loaded =
        new Requirement<Task, Resource, TimeT>(item, period, requirement, static_cast<int>(requirementId_));
    item->GetRequirements().Append(loaded);
    (*requirements_)[requirementId_] = loaded;
    if (activity && !item->GetProjectActivity()) item->SetProjectActivity(activity);
    AdvanceRowLoadProgress(period.From());
}

template class GetActivitiesBroker<Time>;
template class GetActivitiesBroker<TimeSpan>;
