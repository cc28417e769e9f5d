/*
 * Ties the columns of the notes table to the fields of the row record, one piece of text per row.
 */
#include "db/projects/ProjectActivityNotesBroker.h"

#include "db/framework/MemberBuffer.h"

ProjectActivityNotesBroker::ProjectActivityNotesBroker()
    : ObjectBroker<DBProjectActivityNotes>("ProjectActivityNotes")
{
    BindMember("activity", &DBProjectActivityNotes::activity, 1);
    BindMember("seq", &DBProjectActivityNotes::seq);
    BindMember("tekst", &DBProjectActivityNotes::tekst);
}
