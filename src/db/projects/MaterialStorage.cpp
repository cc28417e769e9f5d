/*
 * Loads, saves and deletes the materials of project activities. The queries are written here and
 * handed to brokers that fill the lists while they are constructed, so the results are complete on
 * the next statement. A plan load keeps only a summary per activity; the full records of one
 * activity are fetched separately when needed. Saving inserts whatever the activity's list holds,
 * which is why the lists must not keep records that a load left behind.
 */
#include "db/projects/MaterialStorage.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"
#include "db/projects/GetPlanProjectActivityMaterialsBroker.h"
#include "db/projects/GetPlanProjectMaterialsBroker.h"
#include "db/projects/GetTemplateProjectMaterialsBroker.h"
#include "db/projects/MaterialBounds.h"
#include "db/projects/MaterialBroker.h"

#include <sstream>
#include <string>

namespace
{
// A material whose numbers its readers would leave out is not stored: the save fails, naming it.
bool Refused(const ProjectActivity<Time>& activity, const MaterialRecord& material)
{
    const std::string fault = MaterialNumbersFault(material.offset, material.leadTime);
    if (fault.empty()) return false;
    const std::string text = std::string("The material \"") + material.title.Chars() +
                             "\" of the activity \"" + activity.Title() + "\" cannot be stored: " + fault +
                             ".";
    ReportStorageFailure(-1, text.c_str());
    return true;
}
} // namespace

void LoadPlanMaterials(ProjectList<Time>& list, const Range<Time>& period)
{
    std::ostringstream sql;
    // Selects only the scheduling columns, for activities that pass the period test; texts and
    // provider are not needed for a summary.
    sql << "select pa.id, pa.project, m.offset, m.state, m.delivery, m.deliveryTimeSpan "
        << "from "
        << "\t PlanProjectActivity pa, "
        << "   PlanProjectActivityMaterial m "
        << "where " << DatedWhere("    pa.fra < ", period, " and pa.til > ") << " "
        << "and m.ProjectActivity = pa.id ";
    {
        GetPlanProjectMaterialsBroker broker(&list, sql.str().c_str());
    }
    for (Project<Time>* project : list)
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            // The summary must be made before the list is cleared, as it is computed from the
            // records. Activities without materials are summarised too, from an empty list.
            activity->MaterialStatusRef().Summarise(activity->MaterialsRef());
            // Records left here would be inserted again as new rows by SaveActivityMaterials.
            activity->MaterialsRef().clear();
        }
}

void LoadActivityMaterials(ProjectActivity<Time>& activity)
{
    // Stored records are appended behind those the list already holds, so a second call would add
    // them twice.
    MaterialList stored = StoredActivityMaterials(activity.GetId());
    for (auto& material : stored)
        activity.MaterialsRef().push_back(std::move(material));
}

MaterialList StoredActivityMaterials(int activityId)
{
    MaterialList stored;
    // Sorting by id gives the order of storing, because SaveActivityMaterials hands out rising
    // ids. The column order must match the bindings of the broker.
    const std::string sql = std::string("select m.provider, m.external_id, m.title, m.unit, m.amount, ") +
                            "m.offset, m.state, m.delivery, m.deliveryTimeSpan " + "from " +
                            "   PlanProjectActivityMaterial m " + "where " +
                            "   m.ProjectActivity = " + std::to_string(activityId) + " order by m.id";
    GetPlanProjectActivityMaterialsBroker broker(&stored, activityId, sql.c_str());
    return stored;
}

void LoadTemplateProjectMaterials(Project<TimeSpan>& project)
{
    const std::string sql =
        std::string("SELECT pa.id, m.provider, m.external_id, m.title, m.unit, m.amount, m.offset ") +
        "FROM TemplateProjectActivityMaterial m, TemplateProjectActivity pa " + "WHERE " +
        "     m.projectActivity = pa.id " + "AND  pa.project = " + std::to_string(project.GetId());
    GetTemplateProjectMaterialsBroker broker(&project, sql.c_str());
}

void SaveActivityMaterials(ProjectActivity<Time>& activity, unsigned& counter)
{
    // Pending materials of an activity without a row wait until it has one.
    if (activity.GetId() == 0) return;
    // A replaced list is the activity's complete list: its stored rows go first.
    if (activity.IsMaterialsReplaced()) DeleteActivityMaterials(activity.GetId());
    for (const auto& material : activity.MaterialsRef()) {
        // The check comes before the counter is raised, so a refused material uses up no id.
        if (Refused(activity, *material)) return;
        DBMaterial record;
        // The counter is shared with the caller and holds the last id used: at 41, two materials
        // get 42 and 43 and the caller sees 43. The id index is unique, so it must start no lower
        // than the highest stored id.
        record.Fill(++counter, static_cast<unsigned>(activity.GetId()), *material);
        MaterialBroker broker;
        broker.Insert(&record);
    }
}

void DeleteActivityMaterials(int activityId)
{
    // Without the table there is nothing to delete, and the statement would fail.
    if (!TableExists("PlanProjectActivityMaterial")) return;
    SQLBroker broker;
    const std::string sql = std::string("DELETE FROM PlanProjectActivityMaterial m ") + "WHERE " +
                            "   m.ProjectActivity = " + std::to_string(activityId);
    broker.Execute(sql.c_str());
}
