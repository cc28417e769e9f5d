#pragma once

#include "db/catalogues/DBTeam.h"
#include "db/framework/ObjectBroker.h"

// Table Team: reading appends each employee to the members of its work team.
class TeamBroker : public ObjectBroker<DBTeam>
{
public:
    TeamBroker();
    int Error(int code, const char* text) override;
    DBTeam* RowRecord() override { return &record; }
    void OnRow(DBTeam* row) override;

    DBTeam record;
    int creating = 0;
};
