/*
 * Rebuilds the texts of decision points from their stored pieces. The constructor creates the
 * table, binds three columns and selects; CreateIt finds the loaded point with the fetched id and
 * appends the piece to its text. The points must be in the list beforehand, and the query must
 * deliver pieces by seq, since nothing here sorts them.
 */
#include "db/constraints/DBGetDecisionPointNotesBroker.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/DecisionPointTables.h"
#include "db/framework/SimpleBuffer.h"

template <class TimeT>
DBGetDecisionPointNotesBroker<TimeT>::DBGetDecisionPointNotesBroker(ProjectList<TimeT>* list, const char* sql)
    : list_(list)
{
    // While this is set, Error answers 0 instead of passing a failed creation statement on.
    creating_ = 1;
    CreateDecisionPointNotesTable<TimeT>(*this);
    creating_ = 0;
    BindResult(&decision_);
    BindResult(&tekst_);
    BindResult(&seq_);
    Select(sql);
}

template <class TimeT> int DBGetDecisionPointNotesBroker<TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

template <class TimeT> void DBGetDecisionPointNotesBroker<TimeT>::CreateIt()
{
    // A piece comes once per row of its decision point and activity: another row of an id that
    // more rows hold (reported with them) gives it again.
    if (!pieces_.insert({decision_, seq_}).second) return;
    for (Project<TimeT>* project : *list_)
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            for (DecisionPoint<TimeT>* point : activity->DecisionPointsRef())
                if (point->GetId() == static_cast<int>(decision_)) {
                    // The first point with this id takes the piece; without such a point the piece
                    // is dropped silently.
                    point->TextRef().Append(SimpleString(tekst_));
                    return;
                }
}

template class DBGetDecisionPointNotesBroker<Time>;
template class DBGetDecisionPointNotesBroker<TimeSpan>;
