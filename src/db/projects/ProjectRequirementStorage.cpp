/*
 * Loads and saves the requirements of project activities together with their ordered lists of
 * accepted competences, which live in a second table. Loading builds one joined query and gives it
 * to a broker that attaches the rows to activities already in the list, so the projects must be
 * loaded first. Saving updates or inserts the requirement row, writes its accepted rows anew, and
 * then deletes what was removed from the activity. It needs the activities to have ids, so it
 * belongs after their own save.
 */
#include "db/projects/ProjectRequirementStorage.h"

#include "core/catalogues/Qualification.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"
#include "db/projects/ProjectActivityRequirementBroker.h"
#include "db/projects/ProjectRequirementTables.h"
#include "db/projects/ProjectResourceRequirementBroker.h"

#include <sstream>
#include <string>

namespace
{

// Deletes by requirement alone, whatever the priority, so that a shortened or reordered list
// leaves no old rows behind.
template <class TimeT> void DeleteAccepted(unsigned requirement)
{
    SQLBroker broker;
    const std::string sql = std::string("DELETE FROM ") + AcceptedQualificationTableName<TimeT>() + " " +
                            "WHERE  requirement = " + std::to_string(requirement);
    broker.Execute(sql.c_str());
}

template <class TimeT> void Save(ProjectList<TimeT>& list)
{
    // Constructing the broker also runs the creation statements of both tables, so it comes before
    // the id lookup and the plain inserts below.
    ProjectResourceRequirementBroker<TimeT> broker(RequirementTableName<TimeT>());
    for (Project<TimeT>* project : list)
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            for (const auto& requirement : activity->RequirementsRef()) {
                // Waits, unwritten, until its activity has a row.
                if (activity->GetId() == 0) break;
                // Starts from an empty record, so that nothing of the previous requirement is
                // carried into this row.
                broker.record = DBProjectResourceRequirement{};
                broker.record.ProjectActivity = static_cast<unsigned>(activity->GetId());
                CopyColumnText(broker.record.Tekst, requirement->GetText(), NameCharacters);
                if (requirement->GetId() != 0) {
                    broker.record.Id = requirement->GetId();
                    broker.UpdateThing(&broker.record);
                    // The accepted rows are not compared with the stored ones: the old ones go
                    // here, and the loop below writes the current list.
                    DeleteAccepted<TimeT>(requirement->GetId());
                } else {
                    // With the ids used up the save fails, and nothing of this one is written.
                    const int id = NextTableId(RequirementTableName<TimeT>());
                    if (id == 0) return;
                    // The requirement keeps the id, so the accepted rows below can name it and the
                    // next save updates this row instead of inserting another.
                    requirement->SetId(static_cast<unsigned>(id));
                    broker.record.Id = requirement->GetId();
                    broker.InsertThing(&broker.record);
                }
                // The position in the list becomes the priority, counted from 1 for each
                // requirement: competences 7 and 3, in that order, are stored as (1, 7) and (2,
                // 3).
                unsigned priority = 1;
                for (const Qualification* qualification : requirement->GetAccepted()) {
                    SQLBroker insert;
                    const std::string sql =
                        std::string("INSERT INTO ") + AcceptedQualificationTableName<TimeT>() + " " +
                        "(requirement,priority,qualification) " + "VALUES (" +
                        std::to_string(requirement->GetId()) + ", " + std::to_string(priority++) + ", " +
                        std::to_string(qualification->GetId()) + ")";
                    insert.Execute(sql.c_str());
                }
            }
            ResourceRequirementList& removed = activity->RemovedRequirementsRef();
            for (const auto& requirement : removed) {
                // A requirement removed before it was ever saved has no rows to delete.
                if (requirement->GetId() == 0) continue;
                DeleteAccepted<TimeT>(requirement->GetId());
                broker.record.Id = requirement->GetId();
                broker.DeleteThing(&broker.record);
            }
            // Emptied once the deletions were issued, so that a later save does not repeat them.
            removed.clear();
        }
}

} // namespace

void LoadPlanProjectRequirements(ProjectList<Time>& list, const Range<Time>& period)
{
    // A left join, so that a requirement whose accepted competences were all taken away still
    // comes back.
    std::ostringstream sql;
    // The columns must keep the order in which the broker binds its results: requirement,
    // activity, text, priority, competence.
    sql << "select r.Id, r.ProjectActivity, r.Tekst, q.Priority, q.Qualification "
        << "from "
        << "\t PlanProjectActivity pa, "
        << "   PlanProjectActivityResourceRequirement r "
        << "   left join PlanProjectActivityAcceptedQualification q on q.Requirement = r.id "
        << "where "
        << "    pa.fra < ";
    FormatSqlDate(sql, period.To()) << " "
                                    << "and pa.til > ";
    // The broker appends competences as the rows arrive, so sorting by priority restores the saved
    // order of the list.
    FormatSqlDate(sql, period.From()) << " "
                                      << "and r.ProjectActivity = pa.id "
                                      << "order by r.ProjectActivity, r.Id, q.Priority ";
    // The constructor runs the query and fills the list, so there is nothing further to call.
    ProjectActivityRequirementBroker<Time> broker(&list, sql.str().c_str());
}

void LoadTemplateProjectRequirements(ProjectList<TimeSpan>& list, int templateId)
{
    std::ostringstream sql;
    sql << "select r.Id, r.ProjectActivity, r.Tekst, q.Priority, q.Qualification "
        << "from "
        << "\t TemplateProjectActivity pa, "
        << "   TemplateProjectActivityResourceRequirement r "
        << "   left join TemplateProjectActivityAcceptedQualification q on q.Requirement = r.id "
        << "where "
        << "   pa.Project = " << templateId << " "
        << "and r.ProjectActivity = pa.id "
        << "order by r.ProjectActivity, r.Id, q.Priority ";
    ProjectActivityRequirementBroker<TimeSpan> broker(&list, sql.str().c_str());
}

void SavePlanProjectRequirements(ProjectList<Time>& list)
{
    Save(list);
}

void SaveTemplateProjectRequirements(ProjectList<TimeSpan>& list)
{
    Save(list);
}
