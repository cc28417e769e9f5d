/*
 * Builds projects and their activities from joined rows, each holding one activity and the columns
 * of its project. CreateIt checks the project columns once per project, then the activity columns,
 * finds or makes the project and adds the activity to it. Sets and maps kept from row to row tell
 * which projects and activities were already met. Each accepted activity is also entered in
 * LoadedActivityRegistry with its task id, since the task is not resolved here. The same code
 * serves plans (Time) and templates (TimeSpan).
 */
#include "db/projects/DBGetProjectBroker.h"

#include "core/plan/PlanSchema.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/projects/LoadedActivityRegistry.h"
#include "db/projects/OddProjectColumns.h"
#include "db/projects/ProjectTables.h"

#include <algorithm>
#include <cstring>
#include <string>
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
    // A linear search; null tells CreateIt to make the project.
    for (Project<TimeT>* project : list)
        if (project->GetId() == id) return project;
    return nullptr;
}

} // namespace

// Names one fault at a time: the planned days are checked only when the man-days pass.
// DBGetEmptyProjectBroker calls it too, so both reads refuse the same headers.
std::string ProjectHeaderFault(std::int64_t manDays, std::int64_t plannedDays)
{
    std::string fault = NumberFault("man-days", manDays, 0, LargestManDays);
    return fault.empty() ? NumberFault("planned days", plannedDays, 0, LargestManDays) : fault;
}

template <class TimeT>
DBGetProjectBroker<TimeT>::DBGetProjectBroker(PlanSchema<Task, Resource, TimeT>* schema,
                                              ProjectList<TimeT>* list)
    : schema_(schema), list_(list), projectIds_(ProjectTable<TimeT>()),
      activityIds_(ProjectActivityTable<TimeT>())
{
    RunCreationFor<TimeT>(*this, creating_, CreatePlanProjectTables, CreateTemplateProjectTables);
    // The order gives the column numbers used in CreateIt: 0 to 7 belong to the project, 8 to 19
    // to the activity. A column put in between shifts each FetchedInteger and TextWasCut index
    // after it.
    BindResults(&projectId_, &shortTitle_, &title_, &site_, &color_, &manDays_, &plannedDays_, &startAt_,
                &activityId_, &activityTitle_, &activitySite_, &fra_, &til_, &sz_, &task_, &progressFrom_,
                &progressTo_, &progress_, &progressDate_, &fixed_);
}

template <class TimeT> int DBGetProjectBroker<TimeT>::Error(int code, const char* text)
{
    // While the tables are being created, errors such as that of a table that already exists are
    // answered with 0 and go no further.
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetProjectBroker<TimeT>::CreateIt()
{
    const char* projects = ProjectTable<TimeT>();
    const char* activities = ProjectActivityTable<TimeT>();
    const int id = static_cast<int>(projectId_);
    // The numbers as stored, for the messages: the bound ones hold what fits them.
    const std::int64_t storedId = FetchedInteger(0);
    const std::int64_t storedActivityId = FetchedInteger(8);
    // Holds the verdict on each project, an empty text meaning no fault. A project with three
    // activities comes in three rows, but its header is checked and reported at the first one
    // only. The key is the id as stored, so ids too large for the bound variable are not mixed up.
    auto [known, first] = projectFaults_.try_emplace(storedId);
    if (first) {
        known->second = IdFault(storedId);
        if (known->second.empty()) {
            projectIds_.First(projectId_);
            known->second = ProjectHeaderFault(FetchedInteger(5), FetchedInteger(6));
        }
        // The short title, the title and the site.
        if (known->second.empty())
            known->second = LongTextFault(TextWasCut(1) || TextWasCut(2) || TextWasCut(3),
                                          {{shortTitle_, ProjectTextCharacters},
                                           {title_, ProjectTextCharacters},
                                           {site_, ProjectTextCharacters}});
        LeftOut(projects, storedId, known->second);
    }
    // The activity's id is checked before the project's verdict, so the message below names a
    // usable id. An activity that comes a second time is skipped.
    if (LeftOut(activities, storedActivityId, IdFault(storedActivityId)) ||
        !activityIds_.First(activityId_) || !read_.insert(activityId_).second)
        return;
    // Each activity of a refused project is reported by itself, with the project as the reason.
    if (!known->second.empty()) {
        LeftOut(activities, activityId_, "its project " + std::to_string(storedId) + " was left out");
        return;
    }
    Range<TimeT> period;
    // From here on the first fault wins: each later check runs only while the text is empty, so
    // one reason is reported per row.
    std::string fault =
        LongTextFault(TextWasCut(9) || TextWasCut(10),
                      {{activityTitle_, ProjectTextCharacters}, {activitySite_, ProjectTextCharacters}});
    if (fault.empty())
        fault = OddTextFault(*this, {{9, "title", activityTitle_}, {10, "site", activitySite_}});
    // Also fills the period, which is used only after the fault test below has let the row
    // through.
    if (fault.empty()) fault = ReadStoredPeriod(fra_, til_, period, true);
    if (fault.empty()) fault = NumberFault("number of working days", FetchedInteger(13), 0, LargestDayCount);
    if (fault.empty()) fault = NumberFault("progress", FetchedInteger(17), 0, 100);
    if (fault.empty()) fault = NumberFault("fixed flag", FetchedInteger(19), 0, 1);
    if (fault.empty()) fault = ReferenceFault("task", FetchedInteger(14));
    if (fault.empty()) fault = OptionalMomentFault("progress start", progressFrom_);
    if (fault.empty()) fault = OptionalMomentFault("progress end", progressTo_);
    if (fault.empty()) fault = OptionalMomentFault("progress date", progressDate_);
    // The last way out. Nothing has been created up to here, so a project whose rows are all
    // refused is not made by this read.
    if (LeftOut(activities, activityId_, fault)) return;
    Project<TimeT>* project = FindProject(*list_, id);
    // The first accepted row of the project, not the first one fetched: if its first activity is
    // refused, the second one counts as first.
    const bool firstRow = reached_.insert(id).second;
    if (!project) {
        project = new Project<TimeT>(schema_->GetPlan(), list_, id, shortTitle_, title_, site_,
                                     static_cast<int>(color_), manDays_, plannedDays_, startAt_);
        list_->Append(project);
    } else if (firstRow && project->GetActivities().IsEmpty()) {
        // A template's project is made with the template: it takes the stored planned days, so that
        // the days of the rows this read leaves out stay counted in the total its save writes.
        project->SetExtraPlannedDays(plannedDays_);
    }
    // Once per project, whether it was just made or was already in the list.
    if (firstRow) KeepOddProjectColumns(*this, projects, storedId, *project);
    const TimeT fra = period.From();
    const TimeT til = period.To();
    // Progress from and to are template offsets in template rows; the model keeps them as Time.
    const Time progressFrom = TimestampToTime(progressFrom_);
    const Time progressTo = TimestampToTime(progressTo_);
    const Time progressDate = TimestampToTime(progressDate_);
    auto* activity =
        new ProjectActivity<TimeT>(project, static_cast<int>(activityId_), StoredActivityText(activityTitle_),
                                   StoredActivityText(activitySite_), progressFrom, progressTo,
                                   static_cast<int>(progress_), progressDate, static_cast<int>(fixed_));
    Range<TimeT>& whole = project->PeriodRef();
    // Widens the project's period to take in the activity: 10 to 20 joined with 5 to 12 gives 5 to
    // 20.
    whole = Range<TimeT>(std::min(whole.From(), fra), std::max(whole.To(), til));
    // The activity itself holds its period in days; the registry entry below keeps fra and til as
    // they were read.
    activity->PeriodRef() = Range<Day<TimeT>>(Day<TimeT>(fra), Day<TimeT>(til));
    project->AddActivity(activity);
    // Keyed by the activity's id; an entry already there under that id is replaced.
    LoadedActivityRegistry<TimeT>()[activity->GetId()] = LoadedActivityEntry<TimeT>{
        project, activity, static_cast<int>(task_), fra, til, static_cast<int>(sz_)};
}

// The member bodies are in this source file, so the two types in use are instantiated here;
// another type would not link.
template class DBGetProjectBroker<Time>;
template class DBGetProjectBroker<TimeSpan>;
