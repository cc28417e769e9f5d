#pragma once

#include "db/catalogues/DBVacance.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table Vacancy: the employees' absence periods. Reading puts every row under its employee.
class VacanceBroker : public ObjectBroker<DBVacance>
{
public:
    VacanceBroker();
    int Error(int code, const char* text) override;
    DBVacance* RowRecord() override { return &record; }
    void OnRow(DBVacance* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the vacancy the next
    // id of the table.
    int Insert(const Person& person, Vacance& vacancy);
    int Update(const Person& person, const Vacance& vacancy);
    int Delete(const Person& person, const Vacance& vacancy);

    DBVacance record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
