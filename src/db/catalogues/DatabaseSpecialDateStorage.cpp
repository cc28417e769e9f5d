/*
 * Connects the special day manager to the database by passing its load, delete and insert calls on
 * to the special date functions.
 */
#include "db/catalogues/DatabaseSpecialDateStorage.h"

#include "core/time/SpecialDayManager.h"
#include "db/catalogues/SpecialDateBroker.h"

void DatabaseSpecialDateStorage::LoadAll(std::vector<Time>& dates)
{
    LoadSpecialDates(dates);
}

void DatabaseSpecialDateStorage::Delete(const Time& date)
{
    // The first list holds the dates to remove, the second those to add.
    StoreSpecialDates({date}, {});
}

void DatabaseSpecialDateStorage::Insert(const Time& date)
{
    StoreSpecialDates({}, {date});
}

void InstallSpecialDateStorage()
{
    // Static because the manager is handed its address, which must stay valid after this function
    // returns.
    static DatabaseSpecialDateStorage storage;
    GetSpecialDayManager().SetStorage(&storage);
}
