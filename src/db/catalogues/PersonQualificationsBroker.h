#pragma once

#include "db/catalogues/DBPersonQualifications.h"
#include "db/framework/ObjectBroker.h"

// Table ResourceQualification: reading appends each competence to its employee's competences, in
// rank order.
class PersonQualificationsBroker : public ObjectBroker<DBPersonQualifications>
{
public:
    PersonQualificationsBroker();
    int Error(int code, const char* text) override;
    DBPersonQualifications* RowRecord() override { return &record; }
    void OnRow(DBPersonQualifications* row) override;
    // Every row, by employee and rank; gives 0 or the code of the failed statement.
    int ReadAll();

    DBPersonQualifications record;
    int creating = 0;
};
