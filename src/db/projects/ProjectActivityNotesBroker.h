#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/DBProjectActivityNotes.h"

// Inserts the pieces of project activity notes.
class ProjectActivityNotesBroker : public ObjectBroker<DBProjectActivityNotes>
{
public:
    ProjectActivityNotesBroker();
    DBProjectActivityNotes* RowRecord() override { return &record; }

    DBProjectActivityNotes record;
};
