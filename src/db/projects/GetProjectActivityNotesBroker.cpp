/*
 * Rebuilds the notes of loaded activities from numbered pieces, all within the constructor: it
 * creates the table, binds the buffers and runs the query. Pieces are appended as they arrive, so
 * the query must deliver them by seq: "ab" with seq 0, then "cd" with seq 1, gives "abcd".
 */
#include "db/projects/GetProjectActivityNotesBroker.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SimpleBuffer.h"

#include <string>

GetProjectActivityNotesBroker::GetProjectActivityNotesBroker(ProjectList<Time>* list, const char* sql)
    : list_(list)
{
    creating_ = 1;
    Execute("CREATE TABLE ProjectActivityNotes (activity INTEGER,seq      INTEGER,tekst    TEXT)");
    Execute("CREATE UNIQUE INDEX ProjectActivityNotesIndex ON ProjectActivityNotes (activity,seq)");
    creating_ = 0;
    BindResult(&activity_);
    BindResult(&tekst_);
    BindResult(&seq_);
    Select(sql);
}

int GetProjectActivityNotesBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

void GetProjectActivityNotesBroker::CreateIt()
{
    // A piece comes once per row of its activity: another row of an id that more rows hold
    // (reported with them) gives it again.
    if (!pieces_.insert({activity_, seq_}).second) return;
    for (Project<Time>* project : *list_)
        for (ProjectActivity<Time>* activity : project->GetActivities())
            if (activity->GetId() == static_cast<int>(activity_)) {
                Notes& notes = activity->NotesRef();
                // The dirty flag is put back after the text is set, so that loading does not mark
                // the notes as edited and make the next save rewrite them.
                const int flag = notes.IsDirty();
                notes.SetText((std::string(notes.GetText().Chars()) + tekst_).c_str());
                notes.SetFlag(flag);
                return;
            }
}
