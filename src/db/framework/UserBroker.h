#pragma once

#include "db/framework/DBUser.h"
#include "db/framework/ObjectBroker.h"

// Table User, which holds the lock row while an instance works on the database.
class UserBroker : public ObjectBroker<DBUser>
{
public:
    UserBroker();
    int Error(int code, const char* text) override;
    DBUser* RowRecord() override { return &record; }
    void OnRow(DBUser*) override { ++counter; }

    DBUser record;
    int creating = 0;
    int counter = 0;
};
