#pragma once

#include "core/time/Time.h"
#include "db/catalogues/DBSpecialDate.h"
#include "db/framework/ObjectBroker.h"

#include <vector>

// Table SpecialDate: the extra non-working days of the database, one row per date.
class SpecialDateBroker : public ObjectBroker<DBSpecialDate>
{
public:
    SpecialDateBroker();
    int Error(int code, const char* text) override;
    DBSpecialDate* RowRecord() override { return &record; }
    void OnRow(DBSpecialDate* row) override;

    DBSpecialDate record;
    // The list the running load appends to.
    std::vector<Time>* target = nullptr;
    int creating = 0;
};

// Appends every stored date, in the order the data source returns them.
void LoadSpecialDates(std::vector<Time>& dates);
// Deletes the rows of the first list's dates, then inserts one row per date of the second.
void StoreSpecialDates(const std::vector<Time>& toDelete, const std::vector<Time>& toInsert);
