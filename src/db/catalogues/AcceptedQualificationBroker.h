#pragma once

#include "db/catalogues/DBAcceptedQualification.h"
#include "db/framework/ObjectBroker.h"

// Table AcceptedQualification: reading appends each competence to the work-team requirement that
// accepts it, in rank order.
class AcceptedQualificationBroker : public ObjectBroker<DBAcceptedQualification>
{
public:
    AcceptedQualificationBroker();
    int Error(int code, const char* text) override;
    DBAcceptedQualification* RowRecord() override { return &record; }
    void OnRow(DBAcceptedQualification* row) override;
    // Every row, by requirement and rank; gives 0 or the code of the failed statement.
    int ReadAll();

    DBAcceptedQualification record;
    int creating = 0;
};
