/*
 * Ties the three columns of table ProjectActivityNotes to fields of the row record, so one
 * activity's text can be stored in numbered pieces.
 */
#include "db/ProjectActivityNotesBroker.h"

#include "db/MemberBuffer.h"

ProjectActivityNotesBroker::ProjectActivityNotesBroker()
    : ObjectBroker<DBProjectActivityNotes>("ProjectActivityNotes")
{
    BindMember("activity", &DBProjectActivityNotes::activity, 1);
    BindMember("seq", &DBProjectActivityNotes::seq);
    BindMember("tekst", &DBProjectActivityNotes::tekst);
}
