/*
 * Loads, saves and deletes decision points together with their texts, which live in a second table
 * keyed by the point's id. The public functions build the queries or pick the time type, and the
 * shared templates do the work. Loading reads points before notes, because a note piece needs its
 * point in memory; saving gives a new point its id before its text is written under that id. The
 * activities must be loaded before the points, and must have ids before their points can be saved.
 */
#include "db/constraints/DecisionPointStorage.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/DBGetDecisionPointBroker.h"
#include "db/constraints/DBGetDecisionPointNotesBroker.h"
#include "db/constraints/DecisionPointNotesBroker.h"
#include "db/constraints/DecisionPointTables.h"
#include "db/constraints/StoreDecisionPointBroker.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/SaveLoop.h"
#include "db/framework/TimestampConversion.h"

#include <sstream>
#include <string>

namespace
{

// Works in two passes: the first writes the point rows and hands out ids, the second writes the
// texts. The inner block ends the row broker before the notes broker is made.
template <class TimeT> void Save(ProjectList<TimeT>& list, unsigned& counter)
{
    {
        StoreDecisionPointBroker<TimeT> broker;
        for (Project<TimeT>* project : list)
            for (ProjectActivity<TimeT>* activity : project->GetActivities())
                for (DecisionPoint<TimeT>* point : activity->DecisionPointsRef()) {
                    // Waits, unwritten, until its activity has a row.
                    if (activity->GetId() == 0) continue;
                    // Id 0 marks a point that has no row yet; this is kept in a variable because
                    // the next line changes the id.
                    const bool isNew = point->GetId() == 0;
                    // The counter is raised before use and shared with the caller: at 41 the new
                    // point gets 42 and the counter stays at 42.
                    if (isNew) point->IdRef() = static_cast<int>(++counter);
                    if (isNew || point->IsDirty()) {
                        broker.record.id = point->GetId();
                        broker.record.activity = activity->GetId();
                        // The row holds whole days only, the same unit from which the reader
                        // builds its range.
                        broker.record.earliest = point->From().AsTimeSpan().Days();
                        broker.record.latest = point->To().AsTimeSpan().Days();
                        if (isNew)
                            broker.InsertThing(&broker.record);
                        else
                            broker.UpdateThing(&broker.record);
                    }
                    point->SetFlag(0);
                }
    }
    DecisionPointNotesBroker<TimeT> notes;
    for (Project<TimeT>* project : list)
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            for (DecisionPoint<TimeT>* point : activity->DecisionPointsRef())
                if (point->GetId() != 0) notes.WriteNotes(point->GetId(), point->GetText());
}

template <class TimeT> void Delete(ProjectList<TimeT>& list)
{
    // The note pieces go first, so a point's row is not removed ahead of the texts that refer to
    // it.
    for (int id : list.GetDeletedDecisionPointIds()) {
        {
            SQLBroker remover;
            const std::string sql = std::string("delete from ") + DecisionPointNotesTable<TimeT>() +
                                    " where decision = " + std::to_string(id);
            remover.Execute(sql.c_str());
        }
        DeleteRowById<StoreDecisionPointBroker<TimeT>>(id);
    }
}

template <class TimeT>
void Load(ProjectList<TimeT>& list, const std::string& points, const std::string& notes)
{
    {
        // The read happens inside the constructor, so the points are in the list when this block
        // closes and the notes can be matched to them.
        DBGetDecisionPointBroker<TimeT> broker(&list, points.c_str());
    }
    DBGetDecisionPointNotesBroker<TimeT> broker(&list, notes.c_str());
}

} // namespace

void LoadPlanDecisionPoints(ProjectList<Time>& list, const Range<Time>& period)
{
    std::ostringstream points;
    points << "select d.id, d.activity, d.earliest, d.latest "
           << "from "
           << "   PlanDecisionPoint d, PlanProjectActivity pa "
           << "where "
           << "    d.activity = pa.id " << DatedWhere("and pa.fra < ", period, " and pa.til > ") << " ";
    std::ostringstream notes;
    // Joining through the point to its activity applies the same date condition as the query
    // above, so the texts match the points just selected. The final sort key, seq, puts the pieces
    // of one text in order.
    notes << "select n.decision, n.tekst, n.seq "
          << "from "
          << "   PlanDecisionPointNotes n, PlanDecisionPoint p, PlanProjectActivity pa "
          << "where "
          << "    n.decision = p.id "
          << "and p.activity = pa.id " << DatedWhere("and pa.fra < ", period, " and pa.til > ") << " "
          << "order by p.activity, n.decision, n.seq";
    Load(list, points.str(), notes.str());
}

void LoadTemplateDecisionPoints(ProjectList<TimeSpan>& list, int projectId)
{
    // A template is picked by its project id, with no period involved.
    std::ostringstream points;
    points << "select d.id, d.activity, d.earliest, d.latest "
           << "from "
           << "   TemplateDecisionPoint d, TemplateProjectActivity pa "
           << "where "
           << "    d.activity = pa.id "
           << "and pa.project = " << projectId;
    std::ostringstream notes;
    // The project condition is repeated here so that only texts of this template's points are
    // fetched.
    notes << "select n.decision, n.tekst, n.seq "
          << "from "
          << "   TemplateDecisionPointNotes n, TemplateDecisionPoint d, TemplateProjectActivity pa "
          << "where "
          << "    n.decision = d.id "
          << "and d.activity = pa.id "
          << "and pa.project = " << projectId << " "
          << "order by d.activity, n.decision, n.seq";
    Load(list, points.str(), notes.str());
}

void SavePlanDecisionPoints(ProjectList<Time>& list, unsigned& counter)
{
    Save(list, counter);
}

void SaveTemplateDecisionPoints(ProjectList<TimeSpan>& list, unsigned& counter)
{
    Save(list, counter);
}

void DeletePlanDecisionPoints(ProjectList<Time>& list)
{
    Delete(list);
}

void DeleteTemplateDecisionPoints(ProjectList<TimeSpan>& list)
{
    Delete(list);
}
