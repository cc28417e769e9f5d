/*
 * Reads projects with their activities into a project list and then reconciles them with the plan
 * schema. The plan load joins projects and activities of a period, reports what that join cannot
 * deliver, and adds the projects without activities; the template load reads one project by its
 * id. Matching comes later, once the plan items are attached: it walks the registry of loaded
 * activities, wraps or drops those without items, and empties the registry. The deduction turns a
 * stored total of planned days into a remainder, in place.
 */
#include "db/projects/ProjectLoading.h"

#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"
#include "db/framework/UnselectedRows.h"
#include "db/projects/DBGetEmptyProjectBroker.h"
#include "db/projects/DBGetProjectBroker.h"
#include "db/projects/LoadedActivityRegistry.h"

#include <sstream>
#include <string>
#include <type_traits>

namespace
{

// One function per time type. The local static is built at first use, so installing it does not
// depend on the order of static initialization; until then it is empty and tests false.
template <class TimeT> LoadedActivityWrapper<TimeT>& Wrapper()
{
    static LoadedActivityWrapper<TimeT> wrapper;
    return wrapper;
}

// A linear search in which rows without an item are skipped and the first match wins.
template <class TimeT>
PlanSchemaRow<Task, Resource, TimeT>* RowOfTask(PlanSchema<Task, Resource, TimeT>& schema, int taskId)
{
    for (PlanSchemaRow<Task, Resource, TimeT>* row : schema)
        if (row->GetItem() && row->GetItem()->GetId() == taskId) return row;
    return nullptr;
}

// An activity with plan items stays as it is. One without items is wrapped when its task has a
// row, and leaves the model when it has none; with a row but no wrapper installed it stays
// unchanged.
template <class TimeT> void MatchLoaded(PlanSchema<Task, Resource, TimeT>& schema)
{
    auto& registry = LoadedActivityRegistry<TimeT>();
    for (auto& [id, entry] : registry) {
        ProjectActivity<TimeT>* activity = entry.activity;
        if (activity->HasPlanItems()) continue;
        PlanSchemaRow<Task, Resource, TimeT>* row = RowOfTask(schema, entry.task);
        if (row && Wrapper<TimeT>()) {
            // The wrapper may put another object in the activity's place, so the old pointer is
            // not used after this call.
            Wrapper<TimeT>()(*activity, *row,
                             Range<Day<TimeT>>(Day<TimeT>(entry.start), Day<TimeT>(entry.end)), entry.size);
            continue;
        }
        if (row) continue;
        // Its task is gone or is no leaf any more: the activity leaves the model but its rows
        // stay, so its id must not reach the removal list.
        LeftOut(std::is_same_v<TimeT, Time> ? "PlanProjectActivity" : "TemplateProjectActivity", id,
                "it has no plan items, and its task " + std::to_string(entry.task) +
                    " has no row to show it on");
        // RemoveActivity hands over the ownership, so the object is destroyed at the end of this
        // pass, after its id was cleared.
        std::unique_ptr<ProjectActivity<TimeT>> dropped = entry.project->RemoveActivity(activity);
        if (dropped) dropped->IdRef() = 0;
    }
    // The entries point at activities that may have been replaced or destroyed above, so they must
    // not outlive this pass.
    registry.clear();
}

// The columns stand in the same order as the first eight of the activity reads. The text ends in a
// blank, so that a caller can append its where clause directly.
void AppendProjectColumns(std::ostringstream& sql)
{
    sql << "select p.id, p.shortTitle,p.title, p.site, p.color, p.manDays, p.plannedDays, p.startAt "
        << "from "
        << "   PlanProject p ";
}

} // namespace

void SetLoadedActivityWrapper(LoadedActivityWrapper<Time> wrapper)
{
    Wrapper<Time>() = std::move(wrapper);
}

void SetLoadedActivityWrapper(LoadedActivityWrapper<TimeSpan> wrapper)
{
    Wrapper<TimeSpan>() = std::move(wrapper);
}

void LoadPlanProjects(PlanSchema<Task, Resource, Time>& schema, ProjectList<Time>& list,
                      const Range<Time>& period)
{
    std::ostringstream sql;
    sql << "select p.id, p.shortTitle,p.title, p.site,p.color, p.manDays, p.plannedDays, p.startAt, pa.id, "
           "pa.title, pa.site, pa.fra, pa.til, pa.sz, pa.task, pa.progressFrom, pa.progressTo, pa.progress, "
           "pa.progressDate,pa.fixed "
        << "from "
        << "   PlanProject p, PlanProjectActivity pa "
        << "where "
        << "    pa.project = p.id "
        << "and pa.fra < ";
    // Both comparisons are strict: for a period from 1 to 31 March, an activity ending at the
    // start of 1 March stays out, and one ending on 2 March comes in.
    FormatSqlDate(sql, period.To()) << " "
                                    << "and pa.til > ";
    // The order of the time index, which SQLite walks: every engine lists the activities alike.
    FormatSqlDate(sql, period.From()) << " "
                                      << "order by pa.fra, pa.til, pa.project, pa.id";
    {
        DBGetProjectBroker<Time> broker(&schema, &list);
        broker.Select(sql.str().c_str());
    }
    ReportUnselectedDatedRows("PlanProjectActivity", "project", period);
    // The activities of the period whose project row is missing, which the joined read does not
    // see: left out, and so are their plan items, which a save would otherwise write without them.
    std::ostringstream orphans;
    orphans << "select pa.id, pa.project, pa.fra, pa.til from PlanProjectActivity pa where pa.fra < ";
    FormatSqlDate(orphans, period.To()) << " and pa.til > ";
    FormatSqlDate(orphans, period.From())
        << " and not exists (select * from PlanProject p where p.id = pa.project)";
    LeaveOutDatedRows("PlanProjectActivity", orphans.str(), [](const DatedRow& row) {
        return "its project " + std::to_string(row.owner) + " does not exist";
    });
    // Looks for projects with no activity at all. A project whose activities all lie outside the
    // period is found by neither this read nor the joined one.
    std::ostringstream empty;
    AppendProjectColumns(empty);
    empty << "where not exists (select * from PlanProjectActivity pa where pa.project = p.id) order by p.id";
    DBGetEmptyProjectBroker broker(schema.GetPlan(), &list);
    broker.Select(empty.str().c_str());
}

int LoadPlanProjectById(PlanSchema<Task, Resource, Time>& schema, ProjectList<Time>& list, int id)
{
    std::ostringstream sql;
    AppendProjectColumns(sql);
    sql << "where p.id = " << id;
    // The growth of the list is the answer, since the count stays the same both for a missing row
    // and for a project already held.
    const std::size_t before = list.Count();
    {
        DBGetEmptyProjectBroker broker(schema.GetPlan(), &list);
        broker.Select(sql.str().c_str());
    }
    return list.Count() != before ? 1 : 0;
}

// The join needs an activity: a template project without any delivers no row here.
void LoadTemplateProjects(PlanSchema<Task, Resource, TimeSpan>& schema, ProjectList<TimeSpan>& list,
                          int templateId)
{
    std::ostringstream sql;
    sql << "select p.id, p.shortTitle, p.title, p.site, p.color, p.manDays, p.plannedDays, p.startAt, pa.id, "
           "pa.title, pa.site, pa.fra, pa.til, pa.sz,pa.task, pa.progressFrom, pa.progressTo, pa.progress, "
           "pa.progressDate, pa.fixed "
        << "from "
        << "   TemplateProject p, TemplateProjectActivity pa "
        << "where "
        << "    p.id = " << templateId << " "
        << "and pa.project = p.id "
        << "order by pa.id";
    DBGetProjectBroker<TimeSpan> broker(&schema, &list);
    broker.Select(sql.str().c_str());
}

void MatchLoadedPlanActivities(PlanSchema<Task, Resource, Time>& schema)
{
    MatchLoaded(schema);
}

void MatchLoadedTemplateActivities(PlanSchema<Task, Resource, TimeSpan>& schema)
{
    MatchLoaded(schema);
}

namespace
{
// With 10 days stored and activities of 3 and 4, 3 remain; with activities of 6 and 5 the result
// is 0, not negative. The remainder replaces the total, so this may run once per load: a second
// run would take 7 from 3 and leave 0.
template <class TimeT> void Deduct(ProjectList<TimeT>& list)
{
    for (Project<TimeT>* project : list) {
        int days = 0;
        for (const ProjectActivity<TimeT>* activity : project->GetActivities())
            days += activity->GetRequirementDays();
        const int stored = project->GetExtraPlannedDays();
        project->SetExtraPlannedDays(days < stored ? stored - days : 0);
    }
}
} // namespace

void DeductPlannedActivityDays(ProjectList<Time>& list)
{
    Deduct(list);
}

void DeductTemplatePlannedActivityDays(ProjectList<TimeSpan>& list)
{
    Deduct(list);
}
