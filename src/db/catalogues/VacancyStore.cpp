/*
 * Writes a vacancy and clears the assignments it collides with as one unit. The row goes first,
 * and its code decides whether the assignments are touched at all.
 */
#include "db/catalogues/VacancyStore.h"

#include "db/catalogues/VacanceBroker.h"
#include "db/catalogues/VacancyAssignments.h"
#include "db/framework/ScopedTransaction.h"

int InsertVacancy(const Person& person, Vacance& vacancy)
{
    // Built before the transaction opens, so that the attempt to create the table runs outside it.
    VacanceBroker broker;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Insert(person, vacancy);
    if (!code) code = DeleteVacancyAssignments(person, vacancy.GetPeriod());
    return Finish(transaction, code);
}

int UpdateVacancy(const Person& person, const Vacance& vacancy)
{
    VacanceBroker broker;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Update(person, vacancy);
    if (!code) code = DeleteVacancyAssignments(person, vacancy.GetPeriod());
    return Finish(transaction, code);
}

int DeleteVacancy(const Person& person, const Vacance& vacancy)
{
    // One statement alone, so no transaction is opened here.
    return VacanceBroker().Delete(person, vacancy);
}
