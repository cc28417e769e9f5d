#pragma once

#include "db/catalogues/DBQualification.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table Qualification: the competences. Reading files every new row in the competence list.
class QualificationBroker : public ObjectBroker<DBQualification>
{
public:
    QualificationBroker();
    int Error(int code, const char* text) override;
    DBQualification* RowRecord() override { return &record; }
    void OnRow(DBQualification* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the competence the
    // next id of the table.
    int Insert(Qualification& competence);
    int Update(const Qualification& competence);
    int Delete(const Qualification& competence);

    DBQualification record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
