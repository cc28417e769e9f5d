/*
 * Loads and saves the notes of plan activities, which are stored as numbered pieces. Loading joins
 * the pieces through a broker that does its work on construction; saving rewrites the notes of
 * each dirty activity that has a row, then clears its flag.
 */
#include "db/projects/ProjectActivityNotesStorage.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/TimestampConversion.h"
#include "db/projects/GetProjectActivityNotesBroker.h"
#include "db/projects/ProjectActivityNotesBroker.h"

#include <cstring>
#include <sstream>
#include <string>

void LoadPlanActivityNotes(ProjectList<Time>& list, const Range<Time>& period)
{
    std::ostringstream sql;
    // The sort by seq is required, because the reader appends pieces in the order they arrive.
    sql << "select n.activity, n.tekst, n.seq "
        << "from "
        << "   ProjectActivityNotes n, PlanProjectActivity pa "
        << "where "
        << "    n.activity = pa.id " << DatedWhere("and pa.fra < ", period, " and pa.til > ") << " "
        << "order by n.activity, n.seq";
    GetProjectActivityNotesBroker broker(&list, sql.str().c_str());
}

void SavePlanActivityNotes(ProjectList<Time>& list)
{
    ProjectActivityNotesBroker broker;
    for (Project<Time>* project : list)
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            Notes& notes = activity->NotesRef();
            // Notes of an activity without a row wait, unwritten, until it has one.
            if (!notes.IsDirty() || activity->GetId() == 0) continue;
            {
                // The old pieces go first: a shorter text would otherwise leave its old tail
                // behind, and repeated numbers would break the unique index on activity and seq.
                SQLBroker remover;
                const std::string sql =
                    "delete from ProjectActivityNotes where activity = " + std::to_string(activity->GetId());
                remover.Execute(sql.c_str());
            }
            int seq = 0;
            for (const std::string& piece : SplitIntoPieces(notes.GetText().Chars())) {
                // The fresh record is all zeros, which ends the text, as memcpy copies no
                // terminator.
                broker.record = DBProjectActivityNotes{};
                broker.record.activity = activity->GetId();
                broker.record.seq = seq++;
                std::memcpy(broker.record.tekst, piece.data(), piece.size());
                broker.InsertThing(&broker.record);
            }
            notes.SetFlag(0);
        }
}
