#include "db/projects/DBGetProjectBroker.h"

#include "core/plan/PlanSchema.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/SimpleBuffer.h"
#include "db/projects/LoadedActivityRegistry.h"
#include "db/projects/ProjectTables.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace
{

// An activity's empty title or site is stored as one blank (see ProjectSaving): it comes back empty.
const char* StoredActivityText(const char* text)
{
    return std::strcmp(text, " ") == 0 ? "" : text;
}

template <class TimeT> Project<TimeT>* FindProject(ProjectList<TimeT>& list, int id)
{
    for (Project<TimeT>* project : list)
        if (project->GetId() == id) return project;
    return nullptr;
}

} // namespace

template <class TimeT>
DBGetProjectBroker<TimeT>::DBGetProjectBroker(PlanSchema<Task, Resource, TimeT>* schema,
                                              ProjectList<TimeT>* list)
    : schema_(schema), list_(list)
{
    RunCreationFor<TimeT>(*this, creating_, CreatePlanProjectTables, CreateTemplateProjectTables);
    BindResults(&projectId_, &shortTitle_, &title_, &site_, &color_, &manDays_, &plannedDays_, &startAt_,
                &activityId_, &activityTitle_, &activitySite_, &fra_, &til_, &sz_, &task_, &progressFrom_,
                &progressTo_, &progress_, &progressDate_, &fixed_);
}

template <class TimeT> int DBGetProjectBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetProjectBroker<TimeT>::CreateIt()
{
    const int id = static_cast<int>(projectId_);
    Project<TimeT>* project = FindProject(*list_, id);
    if (!project) {
        project = new Project<TimeT>(schema_->GetPlan(), list_, id, shortTitle_, title_, site_,
                                     static_cast<int>(color_), manDays_, plannedDays_, startAt_);
        list_->Append(project);
    }
    const TimeT fra = FromTimestamp<TimeT>(fra_);
    const TimeT til = FromTimestamp<TimeT>(til_);
    // Progress from and to are template offsets in template rows; the model keeps them as Time.
    const Time progressFrom = TimestampToTime(progressFrom_);
    const Time progressTo = TimestampToTime(progressTo_);
    const Time progressDate = TimestampToTime(progressDate_);
    auto* activity =
        new ProjectActivity<TimeT>(project, static_cast<int>(activityId_), StoredActivityText(activityTitle_),
                                   StoredActivityText(activitySite_), progressFrom, progressTo,
                                   static_cast<int>(progress_), progressDate, static_cast<int>(fixed_));
    Range<TimeT>& period = project->PeriodRef();
    period = Range<TimeT>(std::min(period.From(), fra), std::max(period.To(), til));
    activity->PeriodRef() = Range<Day<TimeT>>(Day<TimeT>(fra), Day<TimeT>(til));
    project->AddActivity(activity);
    LoadedActivityRegistry<TimeT>()[activity->GetId()] = LoadedActivityEntry<TimeT>{
        project, activity, static_cast<int>(task_), fra, til, static_cast<int>(sz_)};
}

template class DBGetProjectBroker<Time>;
template class DBGetProjectBroker<TimeSpan>;
