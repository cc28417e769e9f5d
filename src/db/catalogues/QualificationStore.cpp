/*
 * Every write here builds a QualificationBroker for that one call and passes its code back; asking
 * whether the competence is still in use is left to the caller.
 */
#include "db/catalogues/QualificationStore.h"

#include "db/catalogues/QualificationBroker.h"

int InsertQualification(Qualification& competence)
{
    return QualificationBroker().Insert(competence);
}

int UpdateQualification(const Qualification& competence)
{
    return QualificationBroker().Update(competence);
}

int DeleteQualification(const Qualification& competence)
{
    return QualificationBroker().Delete(competence);
}
