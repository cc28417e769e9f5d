#pragma once

#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "db/framework/TimestampConversion.h"

// A row of table Vacancy: one absence period of an employee, found by (person, id).
struct DBVacance {
    int person = 0;
    int id = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};

    void Fill(const Person& owner, const Vacance& vacancy)
    {
        id = vacancy.GetId();
        fra = TimeToTimestamp(vacancy.GetPeriod().From());
        til = TimeToTimestamp(vacancy.GetPeriod().To());
        person = owner.GetId();
    }
};
