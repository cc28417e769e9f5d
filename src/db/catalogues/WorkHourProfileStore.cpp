/*
 * Runs each write through a temporary WorkHourProfileBroker, whose constructor tries to create the
 * table and binds the columns before the statement runs.
 */
#include "db/catalogues/WorkHourProfileStore.h"

#include "db/catalogues/WorkHourProfileBroker.h"

int InsertWorkHourProfile(WorkHourProfile& profile)
{
    return WorkHourProfileBroker().Insert(profile);
}

int UpdateWorkHourProfile(const WorkHourProfile& profile)
{
    return WorkHourProfileBroker().Update(profile);
}

int DeleteWorkHourProfile(const WorkHourProfile& profile)
{
    return WorkHourProfileBroker().Delete(profile);
}
