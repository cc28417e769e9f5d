#pragma once

#include "db/DBProjectActivityNotes.h"
#include "db/ObjectBroker.h"

// Inserts the pieces of project activity notes.
class ProjectActivityNotesBroker : public ObjectBroker<DBProjectActivityNotes>
{
public:
    ProjectActivityNotesBroker();
    DBProjectActivityNotes* RowRecord() override { return &record; }

    DBProjectActivityNotes record;
};
