/*
 * Writes an employee's row and competence rows inside one transaction. The steps are chained
 * through code: the first non-zero value skips the remaining steps, and Finish then ends the
 * transaction with it.
 */
#include "db/catalogues/PersonStore.h"

#include "core/catalogues/Person.h"
#include "db/catalogues/ResourceTypeBroker.h"
#include "db/framework/AssociationStatements.h"
#include "db/framework/ScopedTransaction.h"

int InsertPerson(Person& person)
{
    // Built before the transaction opens, so the broker's creation statements run outside it.
    ResourceTypeBroker broker;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Insert(person);
    if (!code) code = InsertPersonQualifications(person);
    return Finish(transaction, code);
}

int UpdatePerson(const Person& person)
{
    ResourceTypeBroker broker;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Update(person);
    // The old competence rows must go before the current ones are inserted, or each unchanged
    // competence would be stored twice.
    if (!code) code = DeletePersonQualifications(person, OwnerRows::OfHeldEntries);
    if (!code) code = InsertPersonQualifications(person);
    return Finish(transaction, code);
}

int DeletePerson(const Person& person)
{
    ResourceTypeBroker broker;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Delete(person);
    if (!code) code = DeletePersonQualifications(person, OwnerRows::Every);
    return Finish(transaction, code);
}
